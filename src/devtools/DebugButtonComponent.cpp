#include "devtools/DebugButtonComponent.h"

namespace Quillory {

void DebugButtonComponent::Register(Engine::ComponentRegistry& registry) {
    RegisterButton<DebugButtonComponent>(registry, "DebugButtonComponent");
}

DebugButtonComponent& DebugButtonComponent::Setup(const std::string& text, std::function<void()> action,
                                                  const Gui::Color& colour) {
    Show(text, colour);
    if (!buttonHandler) return *this;
    action_ = std::move(action);
    if (action_) ReplaceClick([this] { if (action_) action_(); });
    return *this;
}

}  // namespace Quillory
