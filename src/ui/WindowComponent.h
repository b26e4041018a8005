#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Ref.h"

namespace Quillory::UI {

class WindowBase;

// A behaviour of a window, registered with the window by its exact type.
class WindowComponent : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // The fields every class built on this one carries.
    template <class T>
    static Engine::ComponentRegistry::Builder<T>& BindFields(
        Engine::ComponentRegistry::Builder<T>&& builder) {
        return builder
            .Reference("window", static_cast<Engine::Ref<WindowBase> T::*>(&WindowComponent::window));
    }

    WindowBase* Window() const { return window.Get(); }
    void SetWindow(WindowBase* w) { window = w; }

    Engine::Ref<WindowBase> window;
};

}  // namespace Quillory::UI
