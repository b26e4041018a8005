#pragma once
#include <cstdint>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/tween/TweenScale.h"
#include "ui/indication/IndicationStepAbstract.h"
#include "ui/widgets/ProgressBarContainer.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Fills a progress bar from one value to another, switching to the next maximum once the first is
// passed.
class IndicationStepProgressBar : public IndicationStepAbstract {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<ProgressBarContainer> progressBar;
    float duration = 0.3f;
    float delay = 0.3f;
    Engine::Ref<Tweening::TweenScale> rankObjectScaler;
    // Set by the screen that fills the bar: this fill crosses the bar's threshold.
    bool thresholdCrossed = false;
    Engine::Event<> Completed;
    Engine::Event<> Filled;

    void Setup(int32_t fromValue, int32_t toValue, int32_t fromMaximum, int32_t toMaximum);
    void ShowStart() { Show(static_cast<float>(from_), static_cast<float>(fromMax_)); }

    bool IsPlaying() override { return routine_.IsRunning(); }
    bool IsCompleted() override { return started && !routine_.IsRunning(); }
    void ResetState() override;
    void Play() override;
    void Complete() override;

private:
    void Show(float value, float maximum);
    Engine::Routine Fill();
    int32_t from_ = 0, to_ = 0, fromMax_ = 0, toMax_ = 0;
    bool maxReached_ = false;
    Engine::RoutineHandle routine_;
};

}  // namespace Quillory::UI
