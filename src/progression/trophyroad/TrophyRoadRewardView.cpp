/*
 * Draws one TrophyRoadReward into its widgets and registers the component's template fields, with
 * missing references skipped rather than treated as errors.
 */
#include "progression/trophyroad/TrophyRoadRewardView.h"

#include "platform/engine/ComponentRegistry.h"
#include "progression/trophyroad/TrophyRoadReward.h"

namespace Sources::Scripts::TrophyRoad {

namespace {
void SetShown(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

// The marks exclude each other because both depend on IsTaken(). A reached, untaken step shows the
// available mark, a taken one the obtained mark even if reached is false, and an unreached,
// untaken one neither.
void TrophyRoadRewardView::Fill(const TrophyRoadReward& reward, bool reached) {
    if (auto* view = itemView.Get()) {
        view->SetItem(reward.Item(), Quillory::ItemPreviewContext::TrophyRoad);
        // White is set explicitly so a view reused for another step loses its grey.
        view->SetColor(reward.IsTaken() ? obtainedColor : Gui::Color::White());
    }
    SetShown(availableObj.Get(), reached && !reward.IsTaken());
    SetShown(obtainedObj.Get(), reward.IsTaken());
    if (auto* label = nextRewardLabel.Get()) label->gameObject()->SetActive(reward.IsNext());
}

void TrophyRoadRewardView::Register(Engine::ComponentRegistry& registry) {
    using V = TrophyRoadRewardView;
    registry.Register<V>("TrophyRoadRewardView")
        .Reference("itemView", &V::itemView)
        .Reference("nextRewardLabel", &V::nextRewardLabel)
        .Reference("availableObj", &V::availableObj)
        .Reference("obtainedObj", &V::obtainedObj);
}

}  // namespace Sources::Scripts::TrophyRoad
