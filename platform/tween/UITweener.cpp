/*
 * Drives a tween's factor from the frame clock and hands the eased result to the subclass through
 * OnUpdate. Update is the engine's entry point: it waits out the delay, steps the factor, and ends
 * a Once tween through Finish. Sample is the one path to OnUpdate, so clamping and easing apply to
 * jumps as well.
 */
#include "platform/tween/UITweener.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"

namespace Tweening {

void UITweener::Play(bool forward) {
    direction_ = forward ? 1.0f : -1.0f;
    if (!enabled()) SetEnabled(true);
    Update();
}

void UITweener::ResetToBeginning() {
    started_ = false;
    factor_ = direction_ < 0.0f ? 1.0f : 0.0f;
    Sample(factor_, false);
}

void UITweener::Sample(float factor, bool isFinished) {
    factor_ = std::clamp(factor, 0.0f, 1.0f);
    float t = factor_;
    // PingPong folds the factor at its middle: 0.75 becomes 0.25, then doubles to 0.5 before
    // easing.
    if (style == Style::PingPong && t > 0.5f) t = 1.0f - t;
    OnUpdate(Easing::Evaluate(method, style == Style::PingPong ? t * 2.0f : t), isFinished);
}

void UITweener::Update() {
    if (!isActiveAndEnabled()) return;
    const auto& st = Engine::Time::State();
    const double now = ignoreTimeScale ? st.unscaledTime : st.time;
    const float delta = static_cast<float>(ignoreTimeScale ? st.unscaledDeltaTime : st.deltaTime);
    if (!started_) {
        started_ = true;
        // The first update just stamps the start time; the factor moves from the next one on.
        startTime_ = now + delay;
        return;
    }
    if (now < startTime_) return;
    // Only the part of this frame after the delay counts.
    const float effective = std::min(delta, static_cast<float>(now - startTime_));
    float f = factor_ + amountPerDelta() * effective;
    if (style == Style::Loop) {
        // Drops the whole laps and keeps the remainder: 1.25 goes on from 0.25.
        if (f > 1.0f) f -= static_cast<float>(static_cast<int32_t>(f));
        if (f < 0.0f) f += 1.0f;
    } else if (style == Style::PingPong) {
        if (f > 1.0f || f < 0.0f) {
            // Reflects the overshoot and turns round: 1.2 becomes 0.8.
            f = f > 1.0f ? 2.0f - f : -f;
            direction_ = -direction_;
        }
    }
    if (style == Style::Once && (direction_ > 0.0f ? f >= 1.0f : f <= 0.0f)) {
        Sample(f, true);
        Finish();
        return;
    }
    Sample(f, false);
}

void UITweener::Finish() {
    // Disabled before the callbacks, so one that calls Play again is not switched off afterwards.
    SetEnabled(false);
    RunFinishedCallbacks();
}

void UITweener::RunFinishedCallbacks() {
    // The list is moved out and lasting entries are put back before any call, so callbacks may add
    // or clear entries freely.
    auto list = std::move(finished_);
    finished_.clear();
    for (auto& e : list) {
        if (!e.oneShot) finished_.push_back(e);
    }
    for (auto& e : list) {
        try {
            if (e.fn) e.fn();
        } catch (const std::exception& ex) {
            Engine::Debug::LogException(ex, this);
        }
    }
}

}  // namespace Tweening
