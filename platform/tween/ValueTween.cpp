/*
 * Runs float animations that belong to a world rather than to a component. To stores a shared
 * State in the world's running list and returns a Handle to that same State; Advance steps the
 * list on each presentation. Killing just sets a flag, and Advance removes flagged entries at the
 * end of its pass.
 */
#include "platform/tween/ValueTween.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/World.h"

namespace Tweening {

void ValueTween::Handle::Kill(bool complete) {
    if (!IsActive()) return;
    if (complete && s_->onUpdate) s_->onUpdate(s_->to);
    s_->killed = true;
}

ValueTween::Handle ValueTween::To(float from, float to, float duration, Ease ease, std::function<void(float)> onUpdate,
                                  std::function<void()> onComplete, float delay, bool ignoreTimeScale) {
    Engine::World& w = Engine::World::Current();
    Statics& s = w.Statics<ValueTween>();
    // One subscription per world serves all its tweens.
    if (!s.attached) {
        s.attached = true;
        Engine::World* wp = &w;
        w.presented.Add([wp](float) { Advance(*wp); }).Detach();
    }
    auto st = std::make_shared<State>();
    st->from = from;
    st->to = to;
    st->duration = duration;
    st->delay = delay;
    st->ease = ease;
    st->ignoreTimeScale = ignoreTimeScale;
    st->onUpdate = std::move(onUpdate);
    st->onComplete = std::move(onComplete);
    s.running.push_back(st);
    return Handle(st);
}

void ValueTween::Advance(Engine::World& world) {
    Statics& s = world.Statics<ValueTween>();
    // Callbacks may start tweens and so grow the running list; iterating a copy keeps the loop
    // valid, and newcomers take their first step in the next pass.
    auto snapshot = s.running;
    const auto& t = world.TimeData();
    for (auto& st : snapshot) {
        if (st->killed || st->done) continue;
        st->elapsed += static_cast<float>(st->ignoreTimeScale ? t.unscaledDeltaTime : t.deltaTime);
        // Time beyond the delay is kept: 0.25 elapsed with a delay of 0.2 counts as 0.05.
        const float active = st->elapsed - st->delay;
        if (active < 0.0f) continue;
        // A zero duration jumps straight to the end value instead of dividing by zero.
        const float f = st->duration > 0.0f ? std::min(1.0f, active / st->duration) : 1.0f;
        try {
            if (st->onUpdate) st->onUpdate(st->from + (st->to - st->from) * Easing::Evaluate(st->ease, f));
            if (f >= 1.0f) {
                // Marked before the callback, which therefore already sees the handle as inactive.
                st->done = true;
                if (st->onComplete) st->onComplete();
            }
        } catch (const std::exception& e) {
            // A throwing callback ends its tween, so the error does not repeat every frame.
            st->done = true;
            Engine::Debug::LogException(e);
        }
    }
    std::erase_if(s.running, [](const auto& st) { return st->killed || st->done; });
}

size_t ValueTween::RunningCount() {
    auto& s = Engine::World::Current().Statics<ValueTween>();
    return static_cast<size_t>(std::count_if(s.running.begin(), s.running.end(), [](auto& st) { return !st->killed && !st->done; }));
}

void ValueTween::KillAll() {
    for (auto& st : Engine::World::Current().Statics<ValueTween>().running) st->killed = true;
}

}  // namespace Tweening
