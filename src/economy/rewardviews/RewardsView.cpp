/*
 * Fills a grid with reward entries and turns a tap on a cell into a claim. SetRewards splits the
 * entries into rows for the grid. A tap comes back through the grid's CellClicked, subscribed from
 * Awake to OnDestroy, and OnCellClicked then gives the reward, raises the claimed event and
 * redraws the cell.
 */
#include "economy/rewardviews/RewardsView.h"

#include "economy/rewardviews/RewardCell.h"
#include "economy/rewardviews/RewardsWrapGrid.h"
#include "economy/rewardviews/RewardsWrapGridRow.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "progress/inventory/RewardGiver.h"

namespace Quillory {

void RewardsView::Awake() {
    if (auto* grid = wrapGrid.Get()) {
        // The lambda holds this, so the token is kept for OnDestroy to unsubscribe with; 0 stands
        // for no subscription.
        cellClickedToken_ = grid->CellClicked.Add([this](RewardCell* cell) { OnCellClicked(cell); }).Detach();
    }
}

void RewardsView::OnDestroy() {
    if (auto* grid = wrapGrid.Get(); grid && cellClickedToken_ != 0) grid->CellClicked.Remove(cellClickedToken_);
    cellClickedToken_ = 0;
}

void RewardsView::Start() {
    if (auto* panel = _scrollPanel.Get()) panel->ResetAndUpdateAnchors();
    if (auto* view = _scrollView.Get()) view->ResetPosition();
}

void RewardsView::SetRewards(const std::vector<RewardViewEntryPtr>& entries, bool readOnly) {
    auto* grid = wrapGrid.Get();
    auto* baseRow = wrapGridBaseRow.Get();
    if (!grid || !baseRow) {
        Engine::Debug::LogError("[RewardsView.SetRewards] No grid or base row on " + name(), this);
        return;
    }
    grid->readOnly = readOnly;
    grid->SetContent(baseRow->SplitIntoRows(&entries), false, true);
    // Runs after SetContent because it marks the entries the grid now holds; OnCellClicked then
    // refuses them by their own readOnly flag.
    if (readOnly) grid->MarkAllReadOnly();
}

// A null entry is not claimable. The readOnly flag is not looked at here, while OnCellClicked also
// tests it.
bool RewardsView::IsClaimable(const RewardViewEntryPtr& entry) { return entry && !entry->locked && !entry->issued; }

void RewardsView::OnCellClicked(RewardCell* cell) {
    if (!cell) return;
    const RewardViewEntryPtr entry = cell->Entry();
    if (!entry || entry->readOnly || entry->locked || entry->issued) return;
    // A reward that no longer fits is refused; the giver shows the notice itself.
    if (!RewardGiver::GiveReward(entry->Item, nullptr, _itemObtainSource)) return;
    // Raised only once the giver has accepted; handlers run while issued is still false.
    rewardClaimed_.Raise(entry);
    entry->issued = true;
    cell->UpdateContent(entry);
}

void RewardsView::Register(Engine::ComponentRegistry& registry) {
    registry.Register<RewardsView>("RewardsView")
        .Field("_itemObtainSource", &RewardsView::_itemObtainSource)
        .Reference("_scrollPanel", &RewardsView::_scrollPanel)
        .Reference("_scrollView", &RewardsView::_scrollView)
        .Reference("wrapGrid", &RewardsView::wrapGrid)
        .Reference("wrapGridBaseRow", &RewardsView::wrapGridBaseRow);
}

}  // namespace Quillory
