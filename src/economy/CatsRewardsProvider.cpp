/*
 * Turns a random selection of the player's cats into rewards, with the tap-rewards slot as the
 * lasting record and Rewards as the working copy built from it. New cats are chosen when the slot
 * has no rotation time, when the interval runs out or when the chests change. Consuming a reward
 * takes its cat out of the selection, and a newly obtained cat may fill a free place. The event
 * handlers and the rotation routine hold this object, so Dispose must run before it is destroyed.
 */
#include "economy/CatsRewardsProvider.h"

#include <algorithm>

#include "core/singletons/CoroutineRunner.h"
#include "core/tools/QuilTools.h"
#include "economy/CatReward.h"
#include "economy/RewardsManager.h"
#include "net/config/ConfigDocument.h"
#include "net/config/RemoteConfigs.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/TapRewardsSlot.h"
#include "progress/sync/ProgressOperations.h"
#include "progress/sync/ProgressSyncManager.h"
#include "ui/markers/MarkersController.h"

namespace Quillory {

namespace {

// Null when the registry's slot is of another type, so callers test the result before reading it.
TapRewardsSlot* TapSlot() { return dynamic_cast<TapRewardsSlot*>(&ProgressSlotRegistry::TapRewardsSlot()); }

std::vector<int32_t> OwnedCats() {
    std::vector<int32_t> ids;
    for (const auto& cat : InventoryManager::Instance().GetOwnedItems(ItemType::Cat, 0)) {
        if (cat) ids.push_back(cat->Id());
    }
    return ids;
}

bool Contains(const std::vector<int32_t>& list, int32_t id) { return std::find(list.begin(), list.end(), id) != list.end(); }

// The slot keeps 32-bit seconds on the wire; the provider's sums run in 64 bits.
int32_t WireSeconds(int64_t seconds) {
    // Clamping holds a large sum at the limit instead of letting it wrap: 3,000,000,000 becomes
    // 2,147,483,647.
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX));
}

}  // namespace

CatsRewardsProvider::CatsRewardsProvider() {
    // The configuration may be absent, so a flag and not the token's value tells Dispose whether
    // there is a handler to remove.
    if (auto* config = RemoteConfigs::TapRewardsConfig<ConfigDocument>()) {
        configToken_ = config->AddChanged([this] { Refresh(); });
        configSubscribed_ = true;
    }
    itemToken_ = InventoryManager::Instance().ItemChanged.Add([this](const ItemParamsPtr& item) {
        if (item && item->IsValid() && item->ItemType() == ItemType::Cat) OnCatObtained(item->Id());
    }).Detach();
    if (auto token = RewardsManager::AddChestsChanged([this] { SelectNewCats(); })) {
        chestsToken_ = *token;
        chestsSubscribed_ = true;
    }
}

// The manager disposes its providers while the world lives; nothing of the world is touched here.
CatsRewardsProvider::~CatsRewardsProvider() = default;

// Repeated calls do nothing. The configuration is looked up again here and skipped if it is gone;
// the routine must be stopped because it uses this object after each wait.
void CatsRewardsProvider::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (configSubscribed_) {
        if (auto* config = RemoteConfigs::TapRewardsConfig<ConfigDocument>()) config->RemoveChanged(configToken_);
    }
    InventoryManager::Instance().ItemChanged.Remove(itemToken_);
    if (chestsSubscribed_) RewardsManager::RemoveChestsChanged(chestsToken_);
    configSubscribed_ = chestsSubscribed_ = false;
    Core::CoroutineRunner::StopAndClear(rotation_);
}

// Appends up to count owned cats to result, preferring those outside the stored selection: the
// owned ids are shuffled, then the stored ones are moved to the back in a random order of their
// own. With cats 1, 2, 3, 4, stored cats 1, 2 and a count of 3, result gains 3 and 4 in some
// order, then 1 or 2. Returns false and leaves result alone when no candidate is left; a count of
// zero still returns true and appends nothing.
bool CatsRewardsProvider::SelectNextCats(int32_t count, const std::vector<int32_t>* exclusions,
                                         std::vector<int32_t>& result) const {
    std::vector<int32_t> candidates = OwnedCats();
    if (candidates.empty()) {
        RewardsManager::LogError("CatsRewardsProvider.SelectNextCats player without any cat!");
        return false;
    }
    Core::QuilTools::Shuffle(candidates);
    if (auto* slot = TapSlot()) {
        if (auto stored = slot->SelectedCats()) {
            Core::QuilTools::Shuffle(*stored);
            for (int32_t id : *stored) {
                auto it = std::find(candidates.begin(), candidates.end(), id);
                // A stored cat that is no longer among the owned ones must not get back into the
                // candidates.
                if (it == candidates.end()) continue;
                candidates.erase(it);
                candidates.push_back(id);
            }
        }
    }
    if (exclusions) std::erase_if(candidates, [exclusions](int32_t id) { return Contains(*exclusions, id); });
    if (candidates.empty()) return false;
    // Bounds the iterator below: a count of 5 with 2 candidates takes 2, a negative count takes
    // none.
    const auto n = static_cast<size_t>(std::clamp<int64_t>(count, 0, static_cast<int64_t>(candidates.size())));
    result.insert(result.end(), candidates.begin(), candidates.begin() + static_cast<std::ptrdiff_t>(n));
    return true;
}

void CatsRewardsProvider::AddRewards(const std::vector<int32_t>& ids, const CatsRewardsSettings& settings) {
    for (int32_t id : ids) Rewards.push_back(std::make_unique<CatReward>(&settings.Rewards, id));
}

// Starts a new rotation. The ids and the server time are written together, so the interval counts
// from this choice. A locked chest empties Rewards but leaves the slot as it was.
void CatsRewardsProvider::SelectNewCats() {
    Rewards.clear();
    if (!RewardsManager::BigChestAvailable()) return;
    const auto settings = TapRewardsSettings::Current();
    const int32_t count = settings && settings->Cats ? settings->Cats->RotationCount : 0;
    std::vector<int32_t> selection;
    if (!SelectNextCats(count, nullptr, selection)) return;
    ProgressOperations::SetTapRewardsCats(selection, WireSeconds(RewardsManager::ServerNow()));
    AddRewards(selection, settings && settings->Cats ? *settings->Cats : CatsRewardsSettings{});
    RaiseChanged();
}

// Rebuilds Rewards from the slot and restarts the rotation check. Without settings it returns
// before changing anything, so the previous rewards and routine stay in place.
void CatsRewardsProvider::Refresh() {
    const auto settings = TapRewardsSettings::Current();
    if (!settings || !settings->Cats) {
        RewardsManager::LogError("CatsRewardsProvider.Refresh nullable settings");
        return;
    }
    // The old routine ends before a new one starts, so repeated refreshes do not leave several
    // loops running.
    Core::CoroutineRunner::StopAndClear(rotation_);
    if (!RewardsManager::BigChestAvailable()) return;
    auto* slot = TapSlot();
    if (!slot || slot->CatsUpdateTime() < 1) SelectNewCats();
    // SelectNewCats may just have filled Rewards; without this the stored list would add the same
    // cats a second time.
    Rewards.clear();
    if (slot) {
        if (auto stored = slot->SelectedCats()) AddRewards(*stored, *settings->Cats);
    }
    rotation_ = Core::CoroutineRunner::Start(Rotation());
    RaiseChanged();
}

Engine::Routine CatsRewardsProvider::Rotation() {
    while (true) {
        // The selection is not rotated during a match; an interval that runs out there is acted on
        // at the first check afterwards.
        if (!RewardsManager::InMatch() && RewardsManager::BigChestAvailable()) {
            const auto seconds = SecondsToRefresh();
            // An empty value means the time or the interval is unknown, which must not be taken
            // for an expired one.
            if (seconds && *seconds < 1) SelectNewCats();
        }
        co_await Engine::WaitForSeconds(kCheckSeconds);
    }
}

// Time left in the current rotation, zero or negative once it is due. An update time of 1000, an
// interval of 3600 and a server time of 4000 give 600.
std::optional<int64_t> CatsRewardsProvider::SecondsToRefresh() const {
    const int64_t now = RewardsManager::ServerNow();
    const auto settings = TapRewardsSettings::Current();
    const int32_t interval = settings && settings->Cats ? settings->Cats->RefreshInterval : 0;
    if (now < 1 || interval < 1) return std::nullopt;
    const auto* slot = TapSlot();
    const int64_t updated = slot ? slot->CatsUpdateTime() : -1;
    return updated + interval - now;
}

// Gives a new cat a free place in the selection without waiting for the next rotation. With a
// rotation count of 3, cats 1, 2, 7 owned, cat 1 selected and 7 just obtained, the exclusions are
// 1 and 2, so 7 is the sole candidate and the selection becomes 1, 7.
void CatsRewardsProvider::OnCatObtained(int32_t catId) {
    const auto settings = TapRewardsSettings::Current();
    if (!settings || !settings->Cats || !RewardsManager::BigChestAvailable()) return;
    auto* slot = TapSlot();
    std::vector<int32_t> selection = slot ? slot->SelectedCats().value_or(std::vector<int32_t>{}) : std::vector<int32_t>{};
    const int32_t rotation = settings->Cats->RotationCount;
    if (static_cast<int64_t>(selection.size()) >= rotation) return;
    const std::vector<int32_t> owned = OwnedCats();
    // Applies to players with at most three cats; with more, a new cat has to be drawn by a
    // rotation.
    if (owned.size() > 3) return;
    std::vector<int32_t> exclusions = selection;
    for (int32_t id : owned) {
        if (id != catId && !Contains(selection, id)) exclusions.push_back(id);
    }
    if (!SelectNextCats(rotation - static_cast<int32_t>(selection.size()), &exclusions, selection)) return;
    for (int32_t id : selection) {
        const CatRewardData data(id);
        // The selection also holds the earlier cats, whose rewards may exist already.
        if (!HasReward(&data)) Rewards.push_back(std::make_unique<CatReward>(&settings->Cats->Rewards, id));
    }
    auto& sync = ProgressSyncManager::Instance();
    sync.BeginChanges(ProgressOperation::RewardsCatsAdd);
    StoreSelectedCats(selection);
    sync.EndChanges();
}

// Data of another type is ignored. The stored selection is rewritten from the rewards that remain,
// so the consumed cat leaves the slot as well.
void CatsRewardsProvider::ConsumeReward(const RewardData* data) {
    const auto* cat = dynamic_cast<const CatRewardData*>(data);
    if (!cat) return;
    std::erase_if(Rewards, [cat](const auto& r) { return r && r->IsValid() && r->Data->Equals(cat); });
    std::vector<int32_t> ids;
    for (const auto& r : Rewards) {
        if (const auto* d = r ? dynamic_cast<const CatRewardData*>(r->Data.get()) : nullptr) ids.push_back(d->CatId);
    }
    auto& sync = ProgressSyncManager::Instance();
    sync.BeginChanges(ProgressOperation::RewardsCatsForget);
    StoreSelectedCats(ids);
    sync.EndChanges();
}

// Once a rotation time exists the ids are written alone, so adding or consuming a cat does not
// restart the interval; otherwise the current time is stored with them.
void CatsRewardsProvider::StoreSelectedCats(const std::vector<int32_t>& ids) {
    auto* slot = TapSlot();
    if (slot && slot->CatsUpdateTime() > 0) {
        ProgressOperations::SetTapRewardsSelectedCats(ids);
    } else {
        ProgressOperations::SetTapRewardsCats(ids, WireSeconds(RewardsManager::ServerNow()));
    }
    using Markers::MarkersController;
    auto& markers = MarkersController::Instance();
    // Every marker under the prefix: an exact comparison would keep the markers of the last list.
    markers.RemoveMarkers("cat.reward", -1, MarkersController::Method::LooseAny, Markers::MarkerStorageKind::All);
    for (int32_t id : ids) {
        markers.AddMarker("cat.reward." + std::to_string(id), 1, Markers::MarkerStorageKind::Progress);
    }
    RaiseChanged();
}

// Returns -1 without settings. A rotation count of 3 with 2 owned cats gives 2, as a cat cannot be
// selected twice.
int32_t CatsRewardsProvider::TotalCount() const {
    const auto settings = TapRewardsSettings::Current();
    if (!settings || !settings->Cats) return -1;
    return std::min<int32_t>(settings->Cats->RotationCount, static_cast<int32_t>(OwnedCats().size()));
}

}  // namespace Quillory
