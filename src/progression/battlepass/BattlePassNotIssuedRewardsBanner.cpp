/*
 * Hands out leftover season rewards when the banner closes and then ends the season. Show collects
 * the rows, and with none it ends the season at once. Hide waits until no chest or card window is
 * pending, then GiveAll records and grants the rows inside one progress change. The giving_ flag
 * covers the wait, during which Show leaves the rows alone.
 */
#include "progression/battlepass/BattlePassNotIssuedRewardsBanner.h"

#include "core/singletons/CoroutineRunner.h"
#include "economy/chests/ChestsManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"
#include "progression/battlepass/BattlePassManager.h"
#include "ui/player/DistributeCardsWindow.h"

namespace Quillory {

namespace {
bool ScreensPending() { return ChestsManager::HasChestsToShow() || DistributeCardsWindow::IsOpen(); }
}  // namespace

bool BattlePassNotIssuedRewardsBanner::CollectNotIssued() {
    auto* manager = BattlePassManager::Instance();
    std::vector<TypeReward> tracks{TypeReward::Free};
    // Paid rewards are asked for only with a running season and premium; a free player is offered
    // the free track alone.
    if (manager && manager->Season() && manager->HasPremium()) tracks.push_back(TypeReward::Paid);
    rows_ = manager ? manager->GetRewards(tracks) : std::vector<BattlePassRewardEntryPtr>{};
    return !rows_.empty();
}

void BattlePassNotIssuedRewardsBanner::Show() {
    BaseBanner::Show();
    if (giving_) return;
    if (!CollectNotIssued()) {
        if (auto* manager = BattlePassManager::Instance()) manager->EndSeason();
        // The base Hide is called directly, because this class's own Hide would find no rows and
        // end the season a second time.
        BaseBanner::Hide();
        return;
    }
    for (auto& row : rows_) row->readOnly = true;
}

void BattlePassNotIssuedRewardsBanner::Hide() {
    if (rows_.empty()) {
        if (auto* manager = BattlePassManager::Instance()) manager->EndSeason();
        BaseBanner::Hide();
        return;
    }
    // One hand-out at a time: a second close while waiting starts nothing.
    if (giving_) return;
    giving_ = true;
    Engine::Ref<BattlePassNotIssuedRewardsBanner> self = this;
    // The rows are captured by value, so the hand-out does not depend on the banner's own list
    // still existing.
    Core::CoroutineRunner::RunWhen([] { return !ScreensPending(); }, [self, rows = rows_] {
        // Given even when the banner went away while waiting.
        GiveAll(rows);
        if (auto* banner = self.Get()) {
            banner->rows_.clear();
            banner->giving_ = false;
            banner->BaseBanner::Hide();
        }
    });
}

void BattlePassNotIssuedRewardsBanner::GiveAll(const std::vector<BattlePassRewardEntryPtr>& rows) {
    auto* manager = BattlePassManager::Instance();
    auto& sync = ProgressSyncManager::Instance();
    // Everything up to EndChanges, the end of the season included, belongs to one progress
    // operation. No path may leave between the two calls, so the loop skips rows with continue.
    sync.BeginChanges(ProgressOperation::BattlePassGetReward);
    auto& inventory = InventoryManager::Instance();
    for (const auto& row : rows) {
        // A reward recorded meanwhile is not given twice.
        if (!manager || !row->Item || manager->IsRewardTaken(row->Level, row->Track)) continue;
        // Recorded before it is granted: a reward that cannot be marked is not handed out.
        if (!manager->MarkRewardGiven(row->Level, row->Track)) continue;
        // The inventory gets a clone, which leaves the item held by the shared row untouched.
        inventory.Obtain(row->Item->Clone(), nullptr, ItemObtainSource::BattlePass);
    }
    if (manager) manager->EndSeason();
    sync.EndChanges();
}

void BattlePassNotIssuedRewardsBanner::Register(Engine::ComponentRegistry& registry) {
    using B = BattlePassNotIssuedRewardsBanner;
    // _holder is inherited, so its member pointer has the base class's type; the cast turns it
    // into a pointer to a member of this class.
    registry.Register<B>("BattlePassNotIssuedRewardsBanner")
        .Reference("_holder", static_cast<Engine::Ref<Engine::GameObject> B::*>(&B::_holder));
}

}  // namespace Quillory
