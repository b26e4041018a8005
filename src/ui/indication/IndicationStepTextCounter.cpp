/*
 * Counts a number up or down in a label. Play starts the Count coroutine, which shows a value each
 * frame through Show. Both the coroutine and Complete end in Finish, which writes the exact end
 * value and raises Completed.
 */
#include "ui/indication/IndicationStepTextCounter.h"

#include <cmath>
#include <cstdlib>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"

namespace Quillory::UI {

void IndicationStepTextCounter::Setup(int32_t fromValue, int32_t toValue, const std::string& format) {
    from_ = fromValue;
    to_ = toValue;
    format_ = format;
}

void IndicationStepTextCounter::Show(int64_t value) {
    if (!countLabel) return;
    std::string text = std::to_string(value);
    if (!format_.empty()) {
        try {
            // If this throws, text still holds the bare number, so the label shows that instead of
            // nothing.
            text = Engine::Format(format_, text);
        } catch (const Engine::FormatError&) {
            Engine::Debug::LogError("[IndicationStepTextCounter.Show] Bad counter format: " + format_);
        }
    }
    countLabel->SetText(text);
}

void IndicationStepTextCounter::Play() {
    started = true;
    // An earlier count is stopped, or both would write to the label.
    if (routine_) StopCoroutine(routine_);
    routine_ = nullptr;
    auto handle = StartCoroutine(Count());
    // A count that ended inside StartCoroutine leaves no handle behind.
    if (handle.IsRunning()) routine_ = handle;
}

void IndicationStepTextCounter::Finish() {
    Show(to_);
    // Cleared before the event, so that IsCompleted is already true for listeners.
    routine_ = nullptr;
    Completed.Raise();
}

Engine::Routine IndicationStepTextCounter::Count() {
    if (delay > 0.0f) co_await Engine::WaitForSeconds(delay);
    // Widened to 64 bits before subtracting, since the distance between two int32_t values can
    // exceed their range.
    const float n = static_cast<float>(std::abs(static_cast<int64_t>(to_) - from_));
    // Keeps short counts short: 5 numbers at 0.02 seconds each cut a duration of 0.3 to 0.1. A
    // secondsForTick of 0 turns this off.
    if (secondsForTick > 0.001f && duration > secondsForTick * n) duration = secondsForTick * n;
    const float to = static_cast<float>(to_);
    float v = static_cast<float>(from_);
    const float speed = duration > 0.0f ? n / duration : 0.0f;
    while (std::fabs(v - to) > 0.1f) {
        // A duration of 0 lands at once instead of dividing by zero.
        const float step = speed * Engine::Time::deltaTime();
        v = duration <= 0.0f || std::fabs(to - v) <= step ? to : v + (to > v ? step : -step);
        // The cast drops the fraction, so 7.8 is shown as 7.
        Show(static_cast<int64_t>(v));
        if (std::fabs(v - to) > 0.1f) co_await Engine::NextFrame{};
    }
    // Shows the integer to_ and not the float, which cannot hold every large number: 16777217
    // would become 16777216.
    Finish();
}

void IndicationStepTextCounter::Complete() {
    started = true;
    if (routine_) StopCoroutine(routine_);
    Finish();
}

void IndicationStepTextCounter::Register(Engine::ComponentRegistry& registry) {
    IndicationStepAbstract::BindFields(
        registry.Register<IndicationStepTextCounter>("IndicationStepTextCounter"))
        .Reference("countLabel", &IndicationStepTextCounter::countLabel)
        .Field("duration", &IndicationStepTextCounter::duration)
        .Field("delay", &IndicationStepTextCounter::delay)
        .Field("secondsForTick", &IndicationStepTextCounter::secondsForTick);
}

}  // namespace Quillory::UI
