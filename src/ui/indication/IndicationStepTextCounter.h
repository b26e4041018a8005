/*
 * Pairs a label with a start value, an end value and a text format; whether the step is busy is
 * read from its coroutine handle.
 */
#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/Label.h"
#include "ui/indication/IndicationStepAbstract.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Counts a label's number from one value to another.
class IndicationStepTextCounter : public IndicationStepAbstract {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> countLabel;
    float duration = 0.3f;
    float delay = 0.3f;
    // Longest time in seconds for each number counted; values up to 0.001 set no limit.
    float secondsForTick = 0.0f;
    Engine::Event<> Completed;

    void Setup(int32_t fromValue, int32_t toValue, const std::string& format);

    bool IsPlaying() override { return routine_.IsRunning(); }
    // The handle also runs during the delay, so a step that is waiting to count is not yet
    // completed.
    bool IsCompleted() override { return started && !routine_.IsRunning(); }
    void ResetState() override { Show(from_); }
    void Play() override;
    void Complete() override;

private:
    void Show(int64_t value);
    void Finish();
    Engine::Routine Count();
    int32_t from_ = 0, to_ = 0;
    // When empty, the number is shown without formatting.
    std::string format_;
    Engine::RoutineHandle routine_;
};

}  // namespace Quillory::UI
