/*
 * Setup stores the two values and their maxima, and Play starts Fill, which moves the shown value
 * a little each frame. Filled reports a full bar and Completed the end of the step. Complete stops
 * the coroutine and shows the end state directly. Setup must come before Play, as Fill reads the
 * values when its delay is over.
 */
#include "ui/indication/IndicationStepProgressBar.h"

#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"

namespace Quillory::UI {

namespace {
float MoveTowards(float current, float target, float maxDelta) {
    // Returns the target itself when it is within reach, so the caller's test v != to can end:
    // from 95 to 100 with a step of 8 gives 100, not 103.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
}  // namespace

void IndicationStepProgressBar::Setup(int32_t fromValue, int32_t toValue, int32_t fromMaximum, int32_t toMaximum) {
    from_ = fromValue;
    to_ = toValue;
    fromMax_ = fromMaximum;
    toMax_ = toMaximum;
}

void IndicationStepProgressBar::Show(float value, float maximum) {
    if (progressBar) progressBar->SetProgress(value, maximum);
}

void IndicationStepProgressBar::ResetState() {
    ShowStart();
    // Lets the next Fill raise Filled again; Play alone does not clear this.
    maxReached_ = false;
}

void IndicationStepProgressBar::Play() {
    started = true;
    if (routine_) StopCoroutine(routine_);
    routine_ = nullptr;
    auto handle = StartCoroutine(Fill());
    // Fill may end inside StartCoroutine, for example with no delay and equal values, so only a
    // handle still running is kept.
    if (handle.IsRunning()) routine_ = handle;
}

Engine::Routine IndicationStepProgressBar::Fill() {
    if (delay > 0.0f) co_await Engine::WaitForSeconds(delay);
    const float to = static_cast<float>(to_);
    float v = static_cast<float>(from_);
    const int direction = to_ > from_ ? 1 : (to_ < from_ ? -1 : 0);
    const float speed = duration > 0.0f ? std::fabs(to - v) / duration : 0.0f;
    while (v != to) {
        // A duration of 0 lands at once instead of dividing by zero.
        v = duration > 0.0f ? MoveTowards(v, to, speed * Engine::Time::deltaTime()) : to;
        // Falling from 150 of 200 to 50 of 100, the bar keeps the maximum 200 down to the value
        // 100 and uses 100 below it.
        const bool onFirst = (direction > 0 && v <= static_cast<float>(fromMax_)) ||
                             (direction <= 0 && v >= static_cast<float>(toMax_));
        const float maximum = static_cast<float>(onFirst ? fromMax_ : toMax_);
        Show(v, maximum);
        if (!maxReached_ && maximum <= v) {
            maxReached_ = true;
            Filled.Raise();
            if (auto* scaler = rankObjectScaler.Get()) {
                scaler->ResetToBeginning();
                scaler->PlayForward();
                // At the end value there is nothing left to fill, so the pause for the scaler is
                // skipped.
                if (v == to) break;
                co_await Engine::WaitForSeconds(scaler->delay);
                continue;
            }
        }
        if (v != to) co_await Engine::NextFrame{};
    }
    // Also serves equal start and end values, for which the loop body never runs.
    Show(to, static_cast<float>(toMax_));
    // Cleared before the event, so that a listener already finds the step completed.
    routine_ = nullptr;
    Completed.Raise();
}

void IndicationStepProgressBar::Complete() {
    started = true;
    if (routine_) StopCoroutine(routine_);
    Show(static_cast<float>(to_), static_cast<float>(toMax_));
    routine_ = nullptr;
    // Ending at 100 of 100 raises Filled, ending at 80 of 100 does not.
    if (to_ >= toMax_) Filled.Raise();
    Completed.Raise();
}

void IndicationStepProgressBar::Register(Engine::ComponentRegistry& registry) {
    IndicationStepAbstract::BindFields(
        registry.Register<IndicationStepProgressBar>("IndicationStepProgressBar"))
        .Reference("progressBar", &IndicationStepProgressBar::progressBar)
        .Field("duration", &IndicationStepProgressBar::duration)
        .Field("delay", &IndicationStepProgressBar::delay)
        .Reference("rankObjectScaler", &IndicationStepProgressBar::rankObjectScaler);
}

}  // namespace Quillory::UI
