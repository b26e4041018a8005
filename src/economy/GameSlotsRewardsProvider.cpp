/*
 * Keeps one stored entry per game-mode slot, with the slot's date and whether its reward was
 * gained, and builds token rewards from the entries still open. Refresh brings the entries into
 * line with the current slots, then combines them with the configured amounts for each setup and
 * place. Slot updates and consumed rewards change the stored entries, which are the state that
 * Rewards is rebuilt from. The constructor's handlers hold this object, so Dispose must run before
 * it is destroyed.
 */
#include "economy/GameSlotsRewardsProvider.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "economy/GameSlotReward.h"
#include "economy/GameSlotRewardData.h"
#include "economy/RewardsManager.h"
#include "modes/ModeTokensRewardsConfig.h"
#include "modes/rotation/GameModeSlotsController.h"
#include "net/config/ConfigDocument.h"
#include "net/config/RemoteConfig.h"
#include "net/config/RemoteConfigs.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/sync/ProgressOperations.h"
#include "progress/sync/ProgressSyncManager.h"
#include "ui/markers/MarkersController.h"

namespace Quillory {

namespace {

using GameModesSelection::GameModeSlotsController;
using Modes::ModeTokensRewardsConfig;

// Null when the registry's slot is of another type; callers then work as if no entries were
// stored.
TapRewardsSlot* TapSlot() { return dynamic_cast<TapRewardsSlot*>(&ProgressSlotRegistry::TapRewardsSlot()); }

// The common form of a slot, whichever source it came from, with the date already narrowed so that
// it compares directly with a stored ChangeTime.
struct SlotView {
    int32_t index;
    int32_t date;  // the slot's 32-bit seconds
};

// Limits the value instead of wrapping it: 3,000,000,000 becomes 2,147,483,647.
int32_t Wire(int64_t seconds) { return static_cast<int32_t>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX)); }

// A hook, when set, replaces the controller as the source. An empty optional means the slots are
// not known yet, while an empty list means there are none; Refresh creates or resets entries just
// in the case of a known list.
std::optional<std::vector<SlotView>> CurrentSlots() {
    std::vector<SlotView> views;
    if (const auto& hook = RewardsManager::GetHooks().gameSlots) {
        const auto slots = hook();
        if (!slots) return std::nullopt;
        for (const auto& [index, date] : *slots) views.push_back({index, Wire(date)});
        return views;
    }
    const auto* controller = GameModeSlotsController::Existing();
    if (!controller) return std::nullopt;
    for (const auto& slot : controller->CurrentSlots()) views.push_back({slot.Index(), Wire(slot.DateUnixSeconds())});
    return views;
}

// The battle-reward tokens document, typed or read from its text.
std::optional<ModeTokensRewardsConfig> TokensConfig() {
    BaseRemoteConfig* base = RemoteConfigs::At(RemoteConfigs::Row::BattleRewardTokens);
    if (auto* typed = dynamic_cast<RemoteConfig<ModeTokensRewardsConfig>*>(base)) {
        if (const auto* value = typed->Value()) return *value;
        // A typed document without a value ends the search here; the text form is tried when the
        // row has another type.
        return std::nullopt;
    }
    if (auto* document = dynamic_cast<RemoteConfig<ConfigDocument>*>(base); document && document->Value()) {
        ModeTokensRewardsConfig config;
        try {
            from_json(document->Value()->json, config);
        } catch (const std::exception& e) {
            // Unreadable text is logged and treated as a missing configuration, so Refresh goes on
            // and builds no rewards instead of throwing into its caller.
            RewardsManager::LogError(std::string("GameSlotsRewardsProvider unreadable tokens configuration: ") + e.what());
            return std::nullopt;
        }
        return config;
    }
    return std::nullopt;
}

}  // namespace

GameSlotsRewardsProvider::GameSlotsRewardsProvider() {
    slotToken_ = GameModeSlotsController::SlotUpdated().Add([this](int32_t index) { OnSlotUpdated(index); }).Detach();
    if (auto token = RewardsManager::AddChestsChanged([this] { Refresh(); })) {
        chestsToken_ = *token;
        chestsSubscribed_ = true;
    }
    if (RemoteConfigs::At(RemoteConfigs::Row::BattleRewardTokens)) {
        tokensToken_ = BaseRemoteConfig::AddConfigChanged([this](ConfigId id) {
            // The event is shared by the remote configurations, so changes to other documents are
            // filtered out by id.
            if (id == ConfigId::BattleRewardTokens) Refresh();
        });
        tokensSubscribed_ = true;
    }
}

// The manager disposes its providers while the world lives; nothing of the world is touched here.
GameSlotsRewardsProvider::~GameSlotsRewardsProvider() = default;

// Repeated calls do nothing. The flags matter because two of the subscriptions are conditional and
// may never have been made.
void GameSlotsRewardsProvider::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    GameModeSlotsController::SlotUpdated().Remove(slotToken_);
    if (chestsSubscribed_) RewardsManager::RemoveChestsChanged(chestsToken_);
    if (tokensSubscribed_) BaseRemoteConfig::RemoveConfigChanged(tokensToken_);
    chestsSubscribed_ = tokensSubscribed_ = false;
}

// Compares the stored entries with the current slots, saves them if they differ, then rebuilds
// Rewards. An entry whose slot is missing from the current list is kept here; OnSlotUpdated is
// what removes one.
void GameSlotsRewardsProvider::Refresh() {
    Rewards.clear();
    if (!RewardsManager::BigChestAvailable()) return;
    auto* slot = TapSlot();
    const auto stored = slot ? slot->GameSlots() : std::nullopt;
    std::vector<TapRewardsGameSlot> entries = stored.value_or(std::vector<TapRewardsGameSlot>{});
    const auto slots = CurrentSlots();
    bool changed = false;
    // Nothing has been stored yet, so each current slot starts with an open reward.
    if (!stored && slots && !slots->empty()) {
        for (const auto& s : *slots) entries.push_back({s.index, s.date, 0});
        changed = true;
    }
    if (slots) {
        for (const auto& s : *slots) {
            auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.SlotIndex == s.index; });
            if (it == entries.end()) {
                entries.push_back({s.index, s.date, 0});
                changed = true;
            } else if (it->ChangeTime != s.date) {
                // A new date means a new mode in the slot's rotation, so the reward opens again:
                // an entry for slot 2 with time 1000 and the gained mark set becomes time 5000
                // with the mark cleared.
                it->ChangeTime = s.date;
                it->RewardGained = 0;
                changed = true;
            }
        }
    }
    // Writing only on a difference keeps an ordinary refresh from starting a progress operation.
    if (changed) {
        auto& sync = ProgressSyncManager::Instance();
        sync.BeginChanges(ProgressOperation::RewardsGameSlotsAdd);
        StoreGameSlots(entries);
        sync.EndChanges();
    }
    if (!entries.empty()) {
        std::vector<std::pair<std::string, ModeTokensRewardsConfig::Amounts>> table;
        // The amounts are read once, before the loop over entries, since they are the same for
        // every slot. A setup missing from the configuration adds no row.
        if (const auto config = TokensConfig()) {
            for (const char* setup : {"solo", "duo"}) {
                ModeTokensRewardsConfig::Amounts amounts;
                if (config->TryGetTokensList("divTokens", setup, &amounts)) table.emplace_back(setup, std::move(amounts));
            }
        }
        for (const auto& entry : entries) {
            if (entry.RewardGained > 0) continue;
            for (const auto& [setup, amounts] : table) {
                for (size_t p = 0; p < amounts.size(); ++p) {
                    // Amounts are listed by place, the first being place 1. The list 5, 3, 0 gives
                    // rewards for places 1 and 2 and none for place 3.
                    if (amounts[p] < 1) continue;
                    const std::vector<ItemParamsPtr> items{ItemParams::Create(kDivTokens, amounts[p])};
                    Rewards.push_back(
                        std::make_unique<GameSlotReward>(&items, entry.SlotIndex, setup, static_cast<int32_t>(p) + 1));
                }
            }
        }
    }
    RaiseChanged();
}

// Replaces the slot's entry with a fresh open one, even if its date is unchanged, which Refresh
// alone would not do. A slot that is no longer in the current list just loses its entry.
void GameSlotsRewardsProvider::OnSlotUpdated(int32_t slotIndex) {
    if (!RewardsManager::BigChestAvailable()) return;
    auto& sync = ProgressSyncManager::Instance();
    sync.BeginChanges(ProgressOperation::RewardsGameSlotsAdd);
    auto* slot = TapSlot();
    std::vector<TapRewardsGameSlot> entries =
        slot ? slot->GameSlots().value_or(std::vector<TapRewardsGameSlot>{}) : std::vector<TapRewardsGameSlot>{};
    if (auto it = std::find_if(entries.begin(), entries.end(), [slotIndex](const auto& e) { return e.SlotIndex == slotIndex; });
        it != entries.end()) {
        entries.erase(it);
    }
    if (const auto slots = CurrentSlots()) {
        for (const auto& s : *slots) {
            if (s.index == slotIndex) {
                entries.push_back({slotIndex, s.date, 0});
                break;
            }
        }
    }
    StoreGameSlots(entries);
    // Must follow the store, because Refresh reads the entries back from the slot and is what
    // rebuilds Rewards.
    Refresh();
    sync.EndChanges();
}

// One win uses up the whole slot: setup and place are not compared, so consuming slot 2's solo
// reward for place 1 also removes its duo rewards and its other places.
void GameSlotsRewardsProvider::ConsumeReward(const RewardData* data) {
    const auto* wanted = dynamic_cast<const GameSlotRewardData*>(data);
    if (!wanted) return;
    std::vector<int32_t> won;
    std::erase_if(Rewards, [&](const auto& r) {
        const auto* d = r ? dynamic_cast<const GameSlotRewardData*>(r->Data.get()) : nullptr;
        if (!d || d->SlotIndex != wanted->SlotIndex) return false;
        if (std::find(won.begin(), won.end(), d->SlotIndex) == won.end()) won.push_back(d->SlotIndex);
        return true;
    });
    auto* slot = TapSlot();
    std::vector<TapRewardsGameSlot> entries =
        slot ? slot->GameSlots().value_or(std::vector<TapRewardsGameSlot>{}) : std::vector<TapRewardsGameSlot>{};
    for (int32_t index : won) {
        auto it = std::find_if(entries.begin(), entries.end(), [index](const auto& e) { return e.SlotIndex == index; });
        // The entry is marked and not erased; without it the next Refresh would see an unknown
        // slot and open the reward again.
        if (it != entries.end()) it->RewardGained = 1;
    }
    auto& sync = ProgressSyncManager::Instance();
    sync.BeginChanges(ProgressOperation::RewardsGameSlotsForget);
    StoreGameSlots(entries);
    sync.EndChanges();
}

// Saves the entries and replaces the markers to match. Old markers go first, so that a slot
// dropped from the list leaves none behind.
void GameSlotsRewardsProvider::StoreGameSlots(const std::vector<TapRewardsGameSlot>& entries) {
    ProgressOperations::SetTapRewardsGifts(entries);
    using Markers::MarkersController;
    auto& markers = MarkersController::Instance();
    // Every marker under the prefix: an exact comparison would keep the markers of the last list.
    markers.RemoveMarkers("gameslot.reward", -1, MarkersController::Method::LooseAny, Markers::MarkerStorageKind::All);
    for (const auto& entry : entries) {
        markers.AddMarker("gameslot.reward." + std::to_string(entry.SlotIndex), 1, Markers::MarkerStorageKind::Progress);
    }
    RaiseChanged();
}

// Counts the current slots, whereas AvailableCount reads the stored entries, so the two can differ
// until a Refresh has brought them into line.
int32_t GameSlotsRewardsProvider::TotalCount() const {
    const auto slots = CurrentSlots();
    return slots ? static_cast<int32_t>(slots->size()) : 0;
}

int32_t GameSlotsRewardsProvider::AvailableCount() const {
    const auto* slot = TapSlot();
    const auto entries = slot ? slot->GameSlots() : std::nullopt;
    if (!entries) return 0;
    // The gained mark is 0 while the reward is open.
    return static_cast<int32_t>(std::count_if(entries->begin(), entries->end(), [](const auto& e) { return e.RewardGained < 1; }));
}

}  // namespace Quillory
