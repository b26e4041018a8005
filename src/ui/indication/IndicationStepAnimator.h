/*
 * Drives layer 0 of an animator between two named states and reads its progress back from there,
 * without using the started flag.
 */
#pragma once
#include <string>

#include "platform/animation/Animator.h"
#include "platform/engine/Ref.h"
#include "ui/indication/IndicationStepAbstract.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Plays a state of a state machine; completed once it has reached the next state.
class IndicationStepAnimator : public IndicationStepAbstract {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Animation::Animator> _animator;
    std::string state;
    // Play only enters state; the animator itself must move on to nextState, or a group waits on
    // this step until it is completed or skipped.
    std::string nextState;

    bool IsPlaying() override { return _animator && _animator->GetCurrentAnimatorStateInfo(0).IsName(state); }
    // Without an animator there is nothing to wait for, so the step counts as completed.
    bool IsCompleted() override { return !_animator || _animator->GetCurrentAnimatorStateInfo(0).IsName(nextState); }
    void ResetState() override {}
    void Play() override {
        if (_animator) _animator->Play(state, 0);
    }
    void Complete() override {
        if (_animator) _animator->Play(nextState, 0);
    }
};

}  // namespace Quillory::UI
