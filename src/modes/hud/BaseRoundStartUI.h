#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"

namespace Quillory::Hud {

// The screen at the beginning of a round: the mode's name, a rule line and the map, while the
// camera zooms out over the arena; when it finishes the heads-up display takes over.
class BaseRoundStartUI : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    template <class T>
    static void BindFields(Engine::ComponentRegistry::Builder<T>& b) {
        using G = Engine::Ref<Engine::GameObject> T::*;
        using L = Engine::Ref<Gui::Label> T::*;
        using F = float T::*;
        b.Reference("mapPresentationContainer", static_cast<G>(&T::mapPresentationContainer))
            .Reference("gameModeNameLabel", static_cast<L>(&T::gameModeNameLabel))
            .Reference("gameModeRules", static_cast<L>(&T::gameModeRules))
            .Field("cameraFov", static_cast<F>(&T::cameraFov))
            .Field("changeFovSpeed", static_cast<F>(&T::changeFovSpeed))
            .Field("cameraMoveSpeed", static_cast<F>(&T::cameraMoveSpeed))
            .Field("cameraMoveTime", static_cast<F>(&T::cameraMoveTime));
    }

    Engine::Event<> RoundStartFinished;
    Engine::Ref<Engine::GameObject> mapPresentationContainer;
    Engine::Ref<Gui::Label> gameModeNameLabel;
    Engine::Ref<Gui::Label> gameModeRules;
    float cameraFov = 50.0f;
    float changeFovSpeed = 2.0f;
    float cameraMoveSpeed = 5.0f;
    float cameraMoveTime = 2.0f;

    virtual void Show() {}
    virtual void Finish() { RoundStartFinished.Raise(); }
    virtual float PresentationDuration() { return 0.0f; }
    virtual void Skip() {}
};

}  // namespace Quillory::Hud
