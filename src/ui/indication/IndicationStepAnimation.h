/*
 * Wraps a clip player as a step: SetClip swaps the clip, Play starts it, and the two queries
 * combine the started flag with the player's own isPlaying.
 */
#pragma once
#include <memory>

#include "platform/animation/LegacyAnimation.h"
#include "platform/engine/Ref.h"
#include "ui/indication/IndicationStepAbstract.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Plays a clip of a clip-player component.
class IndicationStepAnimation : public IndicationStepAbstract {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Animation::LegacyAnimation> animation;

    void SetClip(std::shared_ptr<Animation::AnimationClip> clip) {
        auto* a = animation.Get();
        if (!a || !clip) return;
        // The old clip is taken out first, so that the player does not gather one more clip with
        // each swap.
        if (a->clip) a->RemoveClip(a->clip);
        // The clip is added before it is moved from in the next line; after the move its name
        // could not be read.
        a->AddClip(clip, clip->name());
        a->clip = std::move(clip);
    }
    bool IsPlaying() override { return started && animation && animation->isPlaying(); }
    bool IsCompleted() override {
        // A step switched off after it started counts as completed, so a group does not wait for
        // it.
        return started && (!animation || !animation->isPlaying() || !isActiveAndEnabled());
    }
    void ResetState() override {
        if (auto* s = animation ? animation->CurrentState() : nullptr) s->time = 0.0f;
    }
    void Play() override {
        if (!animation || !isActiveAndEnabled()) return;
        started = true;
        animation->Play();
    }
    void Complete() override {
        auto* a = animation.Get();
        if (!a) return;
        // An idle player is started first, then its time is set to the end: 2.0 for a clip of
        // length 2.0.
        if (!a->isPlaying()) a->Play();
        if (auto* s = a->CurrentState()) s->time = s->length();
    }
};

}  // namespace Quillory::UI
