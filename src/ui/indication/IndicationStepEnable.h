#pragma once
#include "platform/engine/Ref.h"
#include "ui/indication/IndicationStepAbstract.h"

namespace Quillory::UI {

// Shows or hides an object.
class IndicationStepEnable : public IndicationStepAbstract {
public:
    Engine::Ref<Engine::GameObject> go;
    bool setToEnabled = false;

    bool IsPlaying() override { return started && go && go->activeSelf() != setToEnabled; }
    bool IsCompleted() override { return started && (!go || go->activeSelf() == setToEnabled); }
    void ResetState() override { SetActive(go.Get(), !setToEnabled); }
    void Play() override {
        started = true;
        SetActive(go.Get(), setToEnabled);
    }
    void Complete() override { SetActive(go.Get(), setToEnabled); }
};

}  // namespace Quillory::UI
