/*
 * Decides which game mode slots the player sees and rotates their modes by day. The slot configs,
 * start date and server time give a rotation index per slot; changed indexes are first written to
 * progress, and the visible slots are then rebuilt from what is stored there. A start-up routine
 * waits for its inputs, builds the slots once and starts a periodic check, while a config change
 * asks for a forced update. Until the player owns the game modes item, a fixed first-match slot is
 * shown instead.
 */
#include "modes/rotation/GameModeSlotsController.h"

#include <algorithm>

#include "core/singletons/CoroutineRunner.h"
#include "modes/matchmaking/GameConnectionController.h"
#include "modes/slots/ModeSlotMarkers.h"
#include "modes/slots/ModesNeighbours.h"
#include "net/ZenithTime.h"
#include "net/config/RemoteConfigs.h"
#include "platform/engine/World.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressOperations.h"
#include "progress/sync/ProgressSyncManager.h"
#include "ui/markers/MarkersController.h"

namespace Quillory::GameModesSelection {

namespace {

// Rounds down where C++ division truncates toward zero: -1 over 86400 gives -1 here, not 0, so a
// time before the epoch falls on the day before.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

Engine::DateTime FromUnix(int64_t seconds) {
    return Engine::DateTime::FromTicks(Engine::DateTime::UnixEpochTicks + seconds * Engine::TimeSpan::TicksPerSecond,
                                       Engine::DateTimeKind::Utc);
}

RemoteConfig<GameModesConfigData>* ConfigHolder() {
    return RemoteConfigs::Instance() ? RemoteConfigs::GameModesConfig<GameModesConfigData>() : nullptr;
}

}  // namespace

GameModeSlotsController::Statics& GameModeSlotsController::S() {
    return Engine::World::Current().Statics<GameModeSlotsController>();
}

// Creates the controller on first use, which also starts its routines and subscriptions.
// Existing() is the way to look without creating.
GameModeSlotsController& GameModeSlotsController::Instance() {
    auto& s = S();
    if (!s.instance) s.instance = std::make_unique<GameModeSlotsController>();
    return *s.instance;
}

GameModeSlotsController* GameModeSlotsController::Existing() { return S().instance.get(); }

// Fills only the links that are still empty, so ones set beforehand stay in force. The links must
// be complete before InitRoutine starts, as it calls them.
GameModeSlotsController::GameModeSlotsController() {
    auto& l = S().links;
    if (!l.gameModesItemCount) {
        l.gameModesItemCount = [] { return InventoryManager::Instance().GetCount(*ItemParams::Create(kGameModesItemId)); };
    }
    if (!l.config) {
        l.config = []() -> const GameModesConfigData* {
            auto* holder = ConfigHolder();
            return holder ? holder->Value() : nullptr;
        };
    }
    if (!l.nowSeconds) l.nowSeconds = &ZenithTime::NowSecondsOrEstimate;
    if (!l.serverTimeKnown) l.serverTimeKnown = &ZenithTime::IsSynchronized;
    if (!l.matchmakingWindowIdle) {
        l.matchmakingWindowIdle = [] {
            const auto* window = GameConnectionController::Instance();
            // Without a matchmaking window the answer is "not idle", so a requested update waits
            // until one exists.
            return window && !window->IsPanelShown();
        };
    }

    // The slot for players without the game modes item: a solo battle royale that needs no remote
    // config.
    auto first = std::make_shared<GameModeSlotInfo>();
    first->Name = "First Aeroship";
    first->GameMode = GameMode::BattleRoyale;
    first->TitleKey = "key_0070";
    first->DescriptionKey = "key_0333";
    first->Map = "BattleRoyale_aership2_final2";
    first->IsAvailable = true;
    first->TeamSize = 1;
    first->PlayersCount = 10;
    firstMatchSlots_.emplace_back(1, Engine::DateTime::FromTicks(0, Engine::DateTimeKind::Utc), std::move(first));
    changedIndexes_.reserve(20);

    init_ = Core::CoroutineRunner::Start(InitRoutine());
    if (auto& n = ModesNeighbours::Current(); n.squadLobbyUpdated) {
        squadEvent_ = n.squadLobbyUpdated();
        // The token is detached, so nothing unsubscribes by itself: Dispose has to remove it, as
        // the callback captures this.
        if (squadEvent_) squadToken_ = squadEvent_->Add([this] { OnLobbyUpdated(); }).Detach();
    }
    itemToken_ = InventoryManager::Instance().ItemChanged.Add([this](const ItemParamsPtr& item) { OnItemChanged(item); }).Detach();
}

GameModeSlotsController::~GameModeSlotsController() { Dispose(); }

void GameModeSlotsController::Dispose() {
    // A world being torn down has already stopped the routines and dropped the sources of these
    // subscriptions; reaching its per-world state from here would make it anew.
    const auto* world = Engine::World::CurrentOrNull();
    if (world && !world->IsQuitting()) {
        Core::CoroutineRunner::StopAndClear(init_);
        Core::CoroutineRunner::StopAndClear(periodic_);
        Core::CoroutineRunner::StopAndClear(update_);
        if (auto* holder = ConfigHolder(); holder && configSubscribed_) holder->RemoveChanged(configToken_);
        if (squadEvent_) squadEvent_->Remove(squadToken_);
        if (itemToken_ != 0) InventoryManager::Instance().ItemChanged.Remove(itemToken_);
    }
    // Runs in both cases, so a second Dispose, such as the destructor's after an explicit call,
    // finds nothing left to remove.
    init_ = periodic_ = update_ = Engine::RoutineHandle();
    configSubscribed_ = false;
    squadEvent_ = nullptr;
    itemToken_ = 0;
}

// Checks the item count on each call, so the list switches as soon as the item is owned, with no
// rebuild.
const std::vector<GameModeSlot>& GameModeSlotsController::CurrentSlots() const {
    return S().links.gameModesItemCount() < 1 ? firstMatchSlots_ : rotationSlots_;
}

// The pointer leads into the slot vector, so it must not be kept across an update that rebuilds
// the rotation slots.
const GameModeSlot* GameModeSlotsController::GetSlot(int32_t position) const {
    const auto& slots = CurrentSlots();
    if (position < 0 || static_cast<size_t>(position) >= slots.size()) return nullptr;
    return &slots[static_cast<size_t>(position)];
}

bool GameModeSlotsController::HasTeamSlot() const {
    const auto& slots = CurrentSlots();
    return std::any_of(slots.begin(), slots.end(), [](const GameModeSlot& s) { return s.TeamSize() > 1; });
}

bool GameModeSlotsController::HasNewModes() const { return S().links.gameModesItemCount() > 0; }

const std::vector<std::shared_ptr<GameModeSlotConfig>>* GameModeSlotsController::SlotConfigs() const {
    const auto* config = S().links.config();
    return config ? &config->Slots : nullptr;
}

const GameModeSlotConfig* GameModeSlotsController::GetSlotConfig(int32_t position) const {
    const auto* slots = SlotConfigs();
    if (!slots || position < 0 || static_cast<size_t>(position) >= slots->size()) return nullptr;
    return (*slots)[static_cast<size_t>(position)].get();
}

GameModesRotationSlot* GameModeSlotsController::RotationStore() const {
    return ProgressSlotRegistry::GetAs<GameModesRotationSlot>(ProgressSlotId::GameModesRotation);
}

// Gives -1 when there is no store or no entry. That differs from any real index, so the first
// computed rotation is recorded as a change.
int32_t GameModeSlotsController::StoredRotation(int32_t position) const {
    const auto* store = RotationStore();
    const auto entry = store ? store->GetSlotRotation(position) : std::nullopt;
    return entry ? entry->Rotation : -1;
}

int32_t GameModeSlotsController::StoredUpdateDay(int32_t position) const {
    const auto* store = RotationStore();
    const auto entry = store ? store->GetSlotRotation(position) : std::nullopt;
    return entry ? entry->UpdateDay : -1;
}

// Takes three modes, a start at midnight of day 100 and a change time of 36000 (10:00). On day 104
// at 08:00 four days have passed, so the rotation is 4 % 3 = 1 and the next change is that day at
// 10:00. At 12:00 today's change counts too: 5 % 3 = 2, with the next change on day 105.
GameModeSlotsController::Rotation GameModeSlotsController::ComputeRotation(const GameModeSlotConfig* config,
                                                                           int64_t startDate, int64_t now) {
    Rotation r;
    const int64_t timeOfDay = now - FloorDiv(now, kDaySeconds) * kDaySeconds;
    const int64_t today = FloorDiv(now, kDaySeconds);
    if (config) {
        // At exactly the change time the rotation is still the old one, but the date already points
        // to the next day's change, as the game has it.
        const int64_t changeDay = config->ChangeTime() > timeOfDay ? today : today + 1;
        r.nextChange = changeDay * kDaySeconds + config->ChangeTime();
    }
    // The change date is already set, so a config without modes still returns it.
    if (!config || config->Modes.empty()) return r;
    const int64_t count = static_cast<int64_t>(config->Modes.size());
    // A lone mode is index 0 whatever the date.
    if (count == 1) {
        r.rotation = 0;
        return r;
    }
    const int64_t days = (now - startDate) / kDaySeconds;  // truncated toward zero
    const int64_t passed = config->ChangeTime() < timeOfDay ? 1 : 0;
    // A non-negative remainder: before the start date the rotation still names one of the modes.
    int64_t rotation = (days + passed) % count;
    // Four days before the start, -4 % 3 is -1 in C++, which becomes 2.
    if (rotation < 0) rotation += count;
    r.rotation = static_cast<int32_t>(rotation);
    return r;
}

int32_t GameModeSlotsController::ComputeRotation(const GameModeSlotConfig* config) const {
    const auto* data = S().links.config();
    return ComputeRotation(config, data ? data->StartDate : 0, S().links.nowSeconds()).rotation;
}

// Rebuilds when a stored rotation changed, or in any case when forced, as after start-up or a
// config change that may alter modes but not indexes.
void GameModeSlotsController::UpdateSlots(bool force) {
    changedIndexes_.clear();
    const bool changed = UpdateStoredRotations(changedIndexes_);
    if (changed || force) RebuildRotationSlots(changedIndexes_);
    changedIndexes_.clear();
}

// Compares each slot's computed rotation with the stored one, saves those that differ and returns
// whether there were any. The changed list receives config indexes, while the saved entries are
// keyed by position in the config list.
bool GameModeSlotsController::UpdateStoredRotations(std::vector<int32_t>& changed) {
    const auto* slots = SlotConfigs();
    if (!slots || slots->empty()) return false;
    const int64_t today = FloorDiv(S().links.nowSeconds(), kDaySeconds);
    GameModesRotationSlot::Entries recorded;
    for (size_t p = 0; p < slots->size(); ++p) {
        const auto& config = (*slots)[p];
        const int32_t position = static_cast<int32_t>(p);
        const int32_t current = ComputeRotation(config.get());
        if (StoredRotation(position) != current) {
            changed.push_back(config->Index);
            recorded.insert_or_assign(std::to_string(position), SlotRotation{current, static_cast<int32_t>(today)});
        }
    }
    if (recorded.empty()) return false;
    auto& sync = ProgressSyncManager::Instance();
    // The changed slots are written as one operation between BeginChanges and EndChanges.
    sync.BeginChanges(ProgressOperation::GameModeSlotChanged);
    ProgressOperations::UpdateGameModesRotation(recorded);
    sync.EndChanges();
    return true;
}

// Builds the visible slots from the stored rotations, so UpdateStoredRotations has to run first.
// The old list is cleared before the config is checked: without slot configs it ends up empty.
void GameModeSlotsController::RebuildRotationSlots(const std::vector<int32_t>& changed) {
    rotationSlots_.clear();
    const auto* slots = SlotConfigs();
    if (!slots || slots->empty()) return;
    const int64_t now = S().links.nowSeconds();
    auto& markers = Markers::MarkersController::Instance();
    for (size_t p = 0; p < slots->size(); ++p) {
        const auto& config = (*slots)[p];
        const int32_t position = static_cast<int32_t>(p);
        const int32_t r = StoredRotation(position);
        // Skips a slot with nothing stored (-1) or with an index past its modes, such as 3 when
        // the config now has three.
        if (r < 0 || static_cast<size_t>(r) >= config->Modes.size()) continue;
        // Start date 0 does no harm here, because only nextChange is used and it does not depend
        // on the start date.
        const auto rotation = ComputeRotation(config.get(), 0, now);
        rotationSlots_.emplace_back(position, FromUnix(rotation.nextChange), config->Modes[static_cast<size_t>(r)]);
        const auto& slot = rotationSlots_.back();
        // A marker is added only for a slot whose rotation has just changed, and not when the tag
        // already has one in progress, so forced rebuilds do not pile them up.
        if (std::find(changed.begin(), changed.end(), config->Index) != changed.end() && slot.MarkerTag() &&
            !markers.HasMarkers(*slot.MarkerTag(), ZAZozidur::TagCompareMethod::LooseAll,
                                Markers::MarkerStorageKind::Progress)) {
            markers.AddMarker(*slot.MarkerTag(), 1, Markers::MarkerStorageKind::Progress);
        }
        S().SlotUpdated.Raise(position);
    }
    // Raised after the loop, when the list is complete.
    S().NewModesChanged.Raise();
}

void GameModeSlotsController::SubscribeConfigChanged() {
    auto* holder = ConfigHolder();
    if (!holder) return;
    // Drops the earlier subscription first, so one config change does not call back twice.
    if (configSubscribed_) holder->RemoveChanged(configToken_);
    configToken_ = holder->AddChanged([this] { RequestUpdate(); });
    configSubscribed_ = true;
}

// Waits frame by frame until the lobby is awake, the server time is known and the config has
// slots. Before that a rotation could be computed from a wrong day and saved to progress.
Engine::Routine GameModeSlotsController::InitRoutine() {
    auto& n = ModesNeighbours::Current();
    while (true) {
        const auto* config = S().links.config();
        if (n.isLobbyAwake && n.isLobbyAwake() && S().links.serverTimeKnown() && config && !config->Slots.empty()) break;
        co_await Engine::NextFrame{};
    }
    // Forced, because the visible list is still empty even when the stored rotations are up to
    // date.
    UpdateSlots(true);
    SubscribeConfigChanged();
    Core::CoroutineRunner::StopAndClear(periodic_);
    periodic_ = Core::CoroutineRunner::Start(PeriodicRoutine());
    S().NewModesChanged.Raise();
    init_ = nullptr;
}

// Checks once per period while the server time is known. While it is not, it looks again every
// frame, so the check resumes without waiting out a period.
Engine::Routine GameModeSlotsController::PeriodicRoutine() {
    while (true) {
        if (S().links.serverTimeKnown()) {
            UpdateSlots(false);
            co_await Engine::WaitForSeconds(kPeriodSeconds);
        } else {
            co_await Engine::NextFrame{};
        }
    }
}

void GameModeSlotsController::RequestUpdate() {
    // Replaces an update that is still waiting, so several config changes in a row end in one
    // rebuild.
    Core::CoroutineRunner::StopAndClear(update_);
    update_ = Core::CoroutineRunner::Start(UpdateRoutine(true));
}

// Holds the update back until the server time is known and the matchmaking window is closed, so
// the slots do not change under an open window.
Engine::Routine GameModeSlotsController::UpdateRoutine(bool force) {
    while (!(S().links.serverTimeKnown() && S().links.matchmakingWindowIdle())) co_await Engine::NextFrame{};
    UpdateSlots(force);
    update_ = nullptr;
}

void GameModeSlotsController::OnItemChanged(const ItemParamsPtr& item) {
    // Owning this item decides which list CurrentSlots returns, so listeners must read the slots
    // again.
    if (item && item->Id() == kGameModesItemId) S().NewModesChanged.Raise();
}

void GameModeSlotsController::OnLobbyUpdated() { ApplySquadMode(); }

// In a squad, selects the first slot for more than one player: with team sizes 1, 3 and 2 it takes
// the one for 3. With no such slot the selection stays as it was. Outside a squad it just tells
// listeners to refresh.
void GameModeSlotsController::ApplySquadMode() {
    auto& n = ModesNeighbours::Current();
    if (!n.IsInSquad()) {
        S().NewModesChanged.Raise();
        return;
    }
    for (const auto& slot : CurrentSlots()) {
        if (slot.TeamSize() <= 1) continue;
        // The setters are optional hooks, so each is checked before it is called.
        if (n.setGemsGrabSelection) n.setGemsGrabSelection(slot.Info());
        if (n.setContainerIndex) n.setContainerIndex(slot.Index());
        return;
    }
}

}  // namespace Quillory::GameModesSelection
