#pragma once
#include <cstdint>

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/indication/IndicationStepAnimator.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

enum class ChestViewStep : int32_t { Intro = 0, Open = 1, IdleOpen = 2, Reopen = 3 };

// The chest model of the opening screen: it plays its entrance when shown, opens, and reopens for
// each further reward. Its clip events say when the chest has appeared and when a reward is due; a
// step without a clip to play ends at once and raises its event itself.
class ChestRewardView : public Engine::Behaviour, public Animation::AnimationEventReceiver {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Statics {
        Engine::Event<> chestAppeared;
        Engine::Event<> issueReward;
    };
    static Engine::Event<>& ChestAppearedEvent();
    static Engine::Event<>& IssueRewardEvent();

    Engine::Ref<Animation::Animator> animator;
    Engine::Ref<UI::IndicationStepAnimator> introStepAnimation;
    Engine::Ref<UI::IndicationStepAnimator> openStepAnimation;
    Engine::Ref<UI::IndicationStepAnimator> idleOpenStepAnimation;
    Engine::Ref<UI::IndicationStepAnimator> reOpenStepAnimation;

    void PlayStep(ChestViewStep step);
    // Jumps the current step to its end.
    void CompleteCurrentStep();
    ChestViewStep CurrentStep() const { return step_; }
    // The base layer plays the opening or a reopening.
    bool IsOpening() const;

    void FireChestAppeared() { ChestAppearedEvent().Raise(); }
    void OnIssueReward() { IssueRewardEvent().Raise(); }
    bool OnAnimationEvent(const Animation::AnimationEvent& e) override;

    void OnEnable() override { PlayStep(ChestViewStep::Intro); }

private:
    UI::IndicationStepAnimator* StepOf(ChestViewStep step) const;
    bool Plays(const UI::IndicationStepAnimator* step) const;
    ChestViewStep step_ = ChestViewStep::Intro;
};

}  // namespace Quillory
