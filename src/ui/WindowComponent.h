#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Quillory::UI {

class WindowBase;

// A behaviour of a window, registered with the window by its exact type.
class WindowComponent : public Engine::Behaviour {
public:
    WindowBase* Window() const { return window.Get(); }
    void SetWindow(WindowBase* w) { window = w; }

    Engine::Ref<WindowBase> window;
};

}  // namespace Quillory::UI
