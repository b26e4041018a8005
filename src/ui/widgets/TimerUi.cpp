/*
 * Runs a countdown as a coroutine that writes remainingSeconds to the label, waits one second and
 * takes one off. StartTimer stores its values and starts the routine only on an active component;
 * otherwise OnEnable starts it later. The text passes through formatter, then through the
 * localised or plain format if one is set. Progress is kept in remainingSeconds, so a restarted
 * routine goes on from there.
 */
#include "ui/widgets/TimerUi.h"

#include "core/time/HollTime.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "platform/localisation/Localization.h"
#include "ui/WidgetExtensions.h"

namespace Quillory::UI {

std::string TimerUi::FormatSeconds(TimerFormat format, int64_t s, bool showZero) {
    switch (format) {
        case TimerFormat::none: return std::to_string(s);
        case TimerFormat::X_hour_Y_min: return Core::HollTime::TimeStringDefault(s, showZero);
        case TimerFormat::HH_MM_SS: return Core::HollTime::FormatRemaining(s, ":", false, false);
        case TimerFormat::day_or_hour_or_min_or_sec: return Core::HollTime::FormatDays(s, false);
    }
    // Reached only by a value outside the enum, which gives the bare number.
    return std::to_string(s);
}

void TimerUi::Awake() {
    if (!_timerLabel) _timerLabel = gameObject()->GetComponent<Gui::Label>();
    if (!formatter) {
        // The format is copied here, so a later change of _timeFormat has no effect on this
        // formatter, while _showZero is read through this on each call.
        const TimerFormat format = _timeFormat;
        formatter = [this, format](int64_t s) { return FormatSeconds(format, s, _showZero); };
    }
}

void TimerUi::OnEnable() { RestartRoutine(); }

void TimerUi::OnApplicationPause(bool paused) {
    if (!paused && isActiveAndEnabled()) RestartRoutine();
}

void TimerUi::OnApplicationFocus(bool focused) {
    if (!focused && isActiveAndEnabled()) RestartRoutine();
}

void TimerUi::StartTimer(int64_t seconds, std::function<void()> finished, float delay, Formatter newFormatter) {
    remainingSeconds = seconds;
    onFinished = std::move(finished);
    finishDelay = delay;
    if (newFormatter) formatter = std::move(newFormatter);
    if (isActiveAndEnabled()) RestartRoutine();
}

void TimerUi::Stop() {
    // Only the routine ends; remainingSeconds and onFinished keep their values for the next start.
    if (timerRoutine_) StopCoroutine(timerRoutine_);
    timerRoutine_ = nullptr;
}

void TimerUi::SetText(const std::string& text) { WidgetExtensions::SetText(_timerLabel.Get(), text); }

void TimerUi::ShowSeconds(int64_t s) {
    if (!formatter) return;
    std::string t = formatter(s);
    // When the format throws, t still holds the bare time text, and that is what the label gets.
    try {
        if (!localizationKey.empty()) {
            t = Localisation::Localization::Format(localizationKey, t);
        } else if (!formatString.empty()) {
            t = Engine::Format(formatString, t);
        }
    } catch (const Engine::FormatError&) {
        Engine::Debug::LogError("[TimerUi.ShowSeconds] Bad format for the time text: " +
                                (localizationKey.empty() ? formatString : localizationKey));
    }
    SetText(t);
}

void TimerUi::RestartRoutine() {
    // Stopping first keeps two countdowns from both lowering remainingSeconds.
    Stop();
    timerRoutine_ = StartCoroutine(Countdown());
}

Engine::Routine TimerUi::Countdown() {
    // Zero is a step of its own: from 2 the loop shows 2, 1 and 0 with a wait after each, so it
    // ends after 3 seconds with remainingSeconds at -1.
    while (remainingSeconds >= 0) {
        ShowSeconds(remainingSeconds);
        if (!_showZero && remainingSeconds == 0) SetText("");
        co_await Engine::WaitForSecondsRealtime(1.0f);
        --remainingSeconds;
    }
    if (!onFinished) co_return;
    co_await Engine::WaitForSecondsRealtime(finishDelay);
    // Tested again because onFinished is public and can be cleared during the wait.
    if (onFinished) onFinished();
}

void TimerUi::Register(Engine::ComponentRegistry& registry) {
    registry.Register<TimerUi>("TimerUi")
        .Field("_timeFormat", &TimerUi::_timeFormat)
        .Reference("_timerLabel", &TimerUi::_timerLabel)
        .Field("localizationKey", &TimerUi::localizationKey)
        .Field("formatString", &TimerUi::formatString)
        .Field("_showZero", &TimerUi::_showZero)
        .Field("remainingSeconds", &TimerUi::remainingSeconds)
        .Field("finishDelay", &TimerUi::finishDelay);
}

}  // namespace Quillory::UI
