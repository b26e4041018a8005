#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/ClickTarget.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

class DebugWindow;

// The developer lobby's debug window button: the first click opens the window from its template
// beside the button; later clicks show and hide it.
class DebugWindowButton : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static constexpr const char* kTemplatePath = "Debug/DebugWindowButton";
    static void Register(Engine::ComponentRegistry& registry);
    std::string windowTemplate = "Debug/DebugWindow";

    void Toggle();
    // The window once opened, else null.
    DebugWindow* Window() const { return window_.Get(); }
    bool InvokeClick(std::string_view method) override;

private:
    Engine::Ref<DebugWindow> window_;
};

}  // namespace Quillory
