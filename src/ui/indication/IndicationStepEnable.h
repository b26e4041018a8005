/*
 * Play takes effect at once, so a step-by-step group normally passes this step within the same
 * call.
 */
#pragma once
#include "platform/engine/Ref.h"
#include "ui/indication/IndicationStepAbstract.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

// Shows or hides an object.
class IndicationStepEnable : public IndicationStepAbstract {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> go;
    bool setToEnabled = false;

    bool IsPlaying() override { return started && go && go->activeSelf() != setToEnabled; }
    // A missing object counts as completed once the step has started, so it does not hold up a
    // group.
    bool IsCompleted() override { return started && (!go || go->activeSelf() == setToEnabled); }
    // Reset sets the opposite of the goal: with setToEnabled true, the object is hidden here and
    // shown by Play.
    void ResetState() override { SetActive(go.Get(), !setToEnabled); }
    void Play() override {
        started = true;
        SetActive(go.Get(), setToEnabled);
    }
    void Complete() override { SetActive(go.Get(), setToEnabled); }
};

}  // namespace Quillory::UI
