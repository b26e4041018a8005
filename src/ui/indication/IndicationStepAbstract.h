#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace Quillory::UI {

// One piece of a reward screen's choreography: it can be reset, played and completed at once.
class IndicationStepAbstract : public Engine::Behaviour {
public:
    // The fields every class built on this one carries.
    template <class T>
    static Engine::ComponentRegistry::Builder<T>& BindFields(
        Engine::ComponentRegistry::Builder<T>&& builder) {
        return builder
            .Field("started", static_cast<bool T::*>(&IndicationStepAbstract::started));
    }

    bool started = false;

    virtual bool IsPlaying() = 0;
    virtual bool IsCompleted() = 0;
    virtual void ResetState() = 0;
    virtual void Play() = 0;
    virtual void Complete() = 0;

protected:
    static void SetActive(Engine::GameObject* go, bool on) {
        if (go && go->activeSelf() != on) go->SetActive(on);
    }
};

}  // namespace Quillory::UI
