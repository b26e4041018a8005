/*
 * Keeps one tween running in a loop: PlayLoop draws a delay and starts the tween, and the finish
 * callback added in Awake calls PlayLoop again while isLooping is set. StopLoop clears that flag,
 * which breaks the chain.
 */
#include "ui/effects/TweenRandomLoop.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::UI {

void TweenRandomLoop::Awake() {
    auto* t = tweener.Get();
    if (!t) return;
    t->SetEnabled(false);
    // Added once here and not in PlayLoop, which runs every round and would pile up callbacks.
    t->AddOnFinished([this] {
        if (isLooping) PlayLoop();
    });
}

void TweenRandomLoop::PlayLoop() {
    isLooping = true;
    auto* t = tweener.Get();
    if (!t) return;
    // The bounds may be given in either order: 2 and 1 give lo = 1 and hi = 2.
    const float lo = std::min(minDelay, maxDelay), hi = std::max(minDelay, maxDelay);
    // The distribution leaves out its upper bound, so nextafter moves that bound one float up to
    // let hi itself be drawn.
    t->delay = lo == hi ? lo : std::uniform_real_distribution<float>(lo, std::nextafter(hi, hi + 1.0f))(random_);
    t->SetEnabled(true);
    t->ResetToBeginning();
    t->PlayForward();
}

void TweenRandomLoop::StopLoop() {
    // Cleared before the tween is touched, so a finish callback from here on starts no new round.
    isLooping = false;
    if (auto* t = tweener.Get()) {
        t->ResetToBeginning();
        t->SetEnabled(false);
    }
}

void TweenRandomLoop::Register(Engine::ComponentRegistry& registry) {
    registry.Register<TweenRandomLoop>("TweenRandomLoop")
        .Reference("tweener", &TweenRandomLoop::tweener)
        .Field("playOnEnable", &TweenRandomLoop::playOnEnable)
        .Field("minDelay", &TweenRandomLoop::minDelay)
        .Field("maxDelay", &TweenRandomLoop::maxDelay)
        .Field("isLooping", &TweenRandomLoop::isLooping);
}

}  // namespace Quillory::UI
