/*
 * Turns the descriptor's rewards into display rows, shows them, and runs the descriptor's close
 * action when the window is hidden. The close button and outside callers both go through
 * HideInternal, so the action has one path.
 */
#include "progression/trophyroad/TrophyRoadClaimSeasonRewardView.h"

#include <memory>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "progression/trophyroad/TrophyRoadReward.h"

namespace Sources::Scripts::TrophyRoad {

void TrophyRoadClaimSeasonRewardView::Awake() {
    // Detach leaves only a token, so the handler, which captures this view, has to be removed by
    // hand in OnDestroy.
    if (auto* b = closeBtn.Get()) closeToken_ = b->onClick.Add([this] { HideInternal(); }).Detach();
}

void TrophyRoadClaimSeasonRewardView::OnDestroy() {
    if (auto* b = closeBtn.Get()) b->onClick.Remove(closeToken_);
}

std::vector<Quillory::RewardViewEntryPtr> TrophyRoadClaimSeasonRewardView::RowsOf(
    const Quillory::TrophyRoadClaimSeasonRewardData& data) {
    std::vector<Quillory::RewardViewEntryPtr> rows;
    for (const auto& reward : data.Rewards) {
        // Null rewards are skipped, so there can be fewer rows than rewards and their indices need
        // not match.
        if (!reward) continue;
        rows.push_back(std::make_shared<Quillory::RewardViewEntry>(reward->Trophies(), reward->Item(), false, false, true));
    }
    return rows;
}

void TrophyRoadClaimSeasonRewardView::ShowInternal(const Quillory::TrophyRoadClaimSeasonRewardData& data) {
    onClosed_ = data.OnClosed;
    gameObject()->SetActive(true);
    rows_ = RowsOf(data);
    if (auto* view = rewards.Get()) view->SetRewards(rows_, false);
}

void TrophyRoadClaimSeasonRewardView::HideInternal() {
    gameObject()->SetActive(false);
    // Taken out before the call, since the action may show this window again and store a new one;
    // clearing afterwards would wipe that.
    auto closed = std::move(onClosed_);
    onClosed_ = nullptr;
    if (closed) closed();
}

void TrophyRoadClaimSeasonRewardView::Register(Engine::ComponentRegistry& registry) {
    using V = TrophyRoadClaimSeasonRewardView;
    registry.Register<V>("TrophyRoadClaimSeasonRewardView")
        .Reference("rewards", &V::rewards)
        .Reference("closeBtn", &V::closeBtn);
}

}  // namespace Sources::Scripts::TrophyRoad
