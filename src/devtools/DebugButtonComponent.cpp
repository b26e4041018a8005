/*
 * Gives a debug entry a replaceable action that its relay button runs.
 */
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
    // An empty action adds no handler; if an earlier one is still connected, the check in
    // OnClicked makes its clicks do nothing.
    if (action_) ListenForClicks();
    return *this;
}

void DebugButtonComponent::OnClicked() {
    if (action_) action_();
}

}  // namespace Quillory
