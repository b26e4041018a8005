#pragma once
#include <functional>
#include <string>

#include "devtools/DebugButtonBase.h"

namespace Quillory {

// A button entry of a debug window: a set-up with an action replaces the earlier click handling.
class DebugButtonComponent : public DebugButtonBase {
public:
    static void Register(Engine::ComponentRegistry& registry);

    DebugButtonComponent& Setup(const std::string& text, std::function<void()> action, const Gui::Color& colour);

private:
    void OnClicked() override;
    std::function<void()> action_;
};

}  // namespace Quillory
