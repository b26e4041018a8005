#include "platform/animation/AnimatorClock.h"

#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Animation {

AnimatorClock& AnimatorClock::Of(Engine::World& world) {
    auto& c = world.Get<AnimatorClock>();
    if (!c.hooked_) {
        c.hooked_ = true;
        Engine::World* w = &world;
        // The world outlives its per-world objects, so the handler never sees a destroyed clock.
        world.presented.Add([&c, w](float) { c.Advance(*w); }).Detach();
    }
    return c;
}

void AnimatorClock::Add(Animator* animator) { animators_.emplace_back(animator); }

void AnimatorClock::Advance(Engine::World& world) {
    const auto& time = world.TimeData();
    // Those added while the frame runs wait for the next one; a destroyed one is passed over
    // and dropped after the frame, keeping the order of the others.
    const size_t n = animators_.size();
    bool gone = false;
    for (size_t i = 0; i < n && i < animators_.size(); ++i) {
        Animator* a = animators_[i].Get();
        if (!a) {
            gone = true;
            continue;
        }
        // isActiveAndEnabled, read in place for every animator each frame.
        if (!a->enabled() || !a->gameObject()->activeInHierarchy()) continue;
        a->Advance(static_cast<float>(a->updateMode == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime : time.deltaTime));
    }
    if (gone) std::erase_if(animators_, [](const Engine::Ref<Animator>& r) { return !r; });
}

}  // namespace Animation
