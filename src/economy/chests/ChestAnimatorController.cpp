/*
 * Picks one of three chest animators for a chest id and ties its card event to the count step.
 * Setup may run again for another chest: it first undoes the previous choice, then keeps the new
 * one in current_, which Unsubscribe and SetShine work on.
 */
#include "economy/chests/ChestAnimatorController.h"

#include "economy/chests/ChestsManager.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory {

// Token 0 stands for no subscription, so a second call does nothing.
void ChestAnimatorController::Unsubscribe() {
    if (auto* c = current_.Get(); c && cardToken_ != 0) c->CardAppear.Remove(cardToken_);
    cardToken_ = 0;
}

void ChestAnimatorController::Setup(int32_t chestId) {
    Unsubscribe();
    // All three go off, the coming choice included; Setup itself does not switch that one back on.
    for (const auto* a : {&smallChestAnimator, &bigChestAnimator, &megaChestAnimator}) {
        if (auto* ui = a->Get()) ui->gameObject()->SetActive(false);
    }
    chestId_ = chestId;
    if (auto* count = indicationCount.Get()) count->ResetState();
    UI::IndicationStepGroup* group = indicationGroup.Get();
    if (group) group->indicationSteps.clear();
    // Ids other than the big, big lobby and mega ones, unknown numbers included, fall through to
    // the small chest.
    const auto kind = static_cast<ChestItemKind>(chestId);
    const bool big = kind == ChestItemKind::BigChest || kind == ChestItemKind::BigLobbyChest;
    ChestAnimatorUI* chosen = big ? bigChestAnimator.Get()
                                  : (kind == ChestItemKind::MegaChest ? megaChestAnimator.Get() : smallChestAnimator.Get());
    current_ = Engine::Ref<ChestAnimatorUI>(chosen);
    if (!chosen) return;
    if (group) {
        if (auto* step = chosen->_animationStep.Get()) group->AddStep(step);
    }
    // The handler holds this, which is why OnDestroy has to remove it.
    cardToken_ = chosen->CardAppear.Add([this] {
        if (auto* count = indicationCount.Get()) count->Play();
    }).Detach();
    if (group) group->ResetState();
}

void ChestAnimatorController::SetShine(bool on) {
    if (auto* c = current_.Get()) {
        if (auto* s = c->shine.Get()) s->SetActive(on);
    }
}

void ChestAnimatorController::OnDestroy() { Unsubscribe(); }

void ChestAnimatorController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ChestAnimatorController>("ChestAnimatorController")
        .Reference("smallChestAnimator", &ChestAnimatorController::smallChestAnimator)
        .Reference("bigChestAnimator", &ChestAnimatorController::bigChestAnimator)
        .Reference("megaChestAnimator", &ChestAnimatorController::megaChestAnimator)
        .Reference("indicationGroup", &ChestAnimatorController::indicationGroup)
        .Reference("indicationCount", &ChestAnimatorController::indicationCount);
}

}  // namespace Quillory
