/*
 * Declares the countdown component together with its settings, which come from a template or from
 * code, and its run state. A caller normally uses StartTimer, and the engine callbacks restart the
 * routine from the stored remainingSeconds.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Label.h"
#include "ui/widgets/TimerFormat.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Counts seconds down once per real-time second into a label, then calls a finish action.
class TimerUi : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    using Formatter = std::function<std::string(int64_t)>;

    TimerFormat _timeFormat = TimerFormat::X_hour_Y_min;
    Engine::Ref<Gui::Label> _timerLabel;
    // When set, this wins over formatString; both receive the finished time text as their
    // argument.
    std::string localizationKey;
    std::string formatString;
    // When false, the label is emptied at 0.
    bool _showZero = false;
    int64_t remainingSeconds = 0;
    std::function<void()> onFinished;
    float finishDelay = 0.0f;
    Formatter formatter;

    // The text of s seconds in a format.
    static std::string FormatSeconds(TimerFormat format, int64_t s, bool showZero);

    // An empty newFormatter keeps the present one, but an empty finished replaces the earlier
    // action.
    void StartTimer(int64_t seconds, std::function<void()> finished = nullptr, float delay = 0.0f,
                    Formatter newFormatter = nullptr);
    void Stop();
    // Does not stop a running countdown, whose next step overwrites the text.
    void SetText(const std::string& text);
    void SetLocalizationKey(const std::string& key) { localizationKey = key; }
    void ShowSeconds(int64_t s);
    // Also true during the finishDelay wait, when the count is already over.
    bool IsCounting() const { return timerRoutine_.IsRunning(); }

    void Awake() override;
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

private:
    void RestartRoutine();
    Engine::Routine Countdown();
    Engine::RoutineHandle timerRoutine_;
};

}  // namespace Quillory::UI
