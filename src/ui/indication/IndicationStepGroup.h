/*
 * A group is itself a step, so it can stand in the list of another group, which plays, polls and
 * completes it like any other. Its state is the started flag plus index_.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "ui/indication/IndicationStepAbstract.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// A step that plays its steps one after another or all together; groups nest.
class IndicationStepGroup : public IndicationStepAbstract {
public:
    static void Register(Engine::ComponentRegistry& registry);

    enum class PlayType : int32_t { StepByStep = 0, Parallel = 1 };

    // References may be empty; the group passes over them.
    std::vector<Engine::Ref<IndicationStepAbstract>> indicationSteps;
    bool PlayOnEnable = false;
    PlayType playType = PlayType::StepByStep;
    Engine::Event<> Completed;

    void AddStep(IndicationStepAbstract* step) { indicationSteps.emplace_back(step); }
    void AddSteps(const std::vector<IndicationStepAbstract*>& steps) {
        for (auto* s : steps) AddStep(s);
    }
    IndicationStepAbstract* CurrentStep() const;
    void SkipCurrent();
    bool AllStepsCompleted() const;

    bool IsPlaying() override { return started && index_ < Count(); }
    // An empty group is completed as soon as it is played, since index_ 0 already equals Count().
    bool IsCompleted() override { return started && index_ >= Count(); }
    void ResetState() override;
    void Play() override;
    void Complete() override;

    void OnEnable() override;
    void Update() override;

private:
    int32_t Count() const { return static_cast<int32_t>(indicationSteps.size()); }
    void Advance();
    Engine::Routine PlayParallel();
    // Runs from 0 to Count(); Count() itself means that no step is left.
    int32_t index_ = 0;
};

}  // namespace Quillory::UI
