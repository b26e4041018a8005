/*
 * Plays the chest model's animation steps and turns events in their clips into the two signals
 * that the chest screen waits for. PlayStep starts a step, and the clip later calls back through
 * OnAnimationEvent. When the clip is missing, PlayStep sends the signal itself, so the screen does
 * not wait forever. Both signals belong to the current world rather than to one chest, so
 * listeners need no reference to a view.
 */
#include "economy/chests/ChestRewardView.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"

namespace Quillory {

Engine::Event<>& ChestRewardView::ChestAppearedEvent() {
    return Engine::World::Current().Statics<ChestRewardView>().chestAppeared;
}
Engine::Event<>& ChestRewardView::IssueRewardEvent() {
    return Engine::World::Current().Statics<ChestRewardView>().issueReward;
}

UI::IndicationStepAnimator* ChestRewardView::StepOf(ChestViewStep step) const {
    switch (step) {
        case ChestViewStep::Intro: return introStepAnimation.Get();
        case ChestViewStep::Open: return openStepAnimation.Get();
        case ChestViewStep::IdleOpen: return idleOpenStepAnimation.Get();
        case ChestViewStep::Reopen: return reOpenStepAnimation.Get();
    }
    return nullptr;
}

// A step can play only if it has an animator and that animator knows the step's state on layer 0.
bool ChestRewardView::Plays(const UI::IndicationStepAnimator* step) const {
    const Animation::Animator* a = step ? step->_animator.Get() : nullptr;
    return a && a->HasState(0, Animation::Animator::StringToHash(step->state));
}

void ChestRewardView::PlayStep(ChestViewStep step) {
    // Recorded even if no clip plays, so that CompleteCurrentStep acts on the latest request and
    // not on an earlier step.
    step_ = step;
    UI::IndicationStepAnimator* s = StepOf(step);
    if (Plays(s)) {
        s->Play();
        return;
    }
    // No clip: its event would never come.
    if (step == ChestViewStep::Intro) FireChestAppeared();
    else if (step == ChestViewStep::Open || step == ChestViewStep::Reopen) OnIssueReward();
}

void ChestRewardView::CompleteCurrentStep() {
    if (auto* s = StepOf(step_)) s->Complete();
}

bool ChestRewardView::IsOpening() const {
    const Animation::Animator* a = animator.Get();
    if (!a) return false;
    const auto info = a->GetCurrentAnimatorStateInfo(0);
    // Goes by the animator's current state, not by the last requested step; without an animator
    // the chest is never opening.
    return info.IsName("Open") || info.IsName("Reopen");
}

bool ChestRewardView::OnAnimationEvent(const Animation::AnimationEvent& e) {
    // These names must match the function names stored in the clips' events; other names are
    // reported as not handled.
    if (e.functionName == "FireChestAppeared") {
        FireChestAppeared();
        return true;
    }
    if (e.functionName == "OnIssueReward") {
        OnIssueReward();
        return true;
    }
    return false;
}

void ChestRewardView::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ChestRewardView>("ChestRewardView")
        .Reference("animator", &ChestRewardView::animator)
        .Reference("introStepAnimation", &ChestRewardView::introStepAnimation)
        .Reference("openStepAnimation", &ChestRewardView::openStepAnimation)
        .Reference("idleOpenStepAnimation", &ChestRewardView::idleOpenStepAnimation)
        .Reference("reOpenStepAnimation", &ChestRewardView::reOpenStepAnimation);
}

}  // namespace Quillory
