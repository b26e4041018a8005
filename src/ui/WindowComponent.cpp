/*
 * Registers the plain window component under its name, with the shared window reference bound by
 * BindFields.
 */
#include "ui/WindowComponent.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/WindowBase.h"

namespace Quillory::UI {

void WindowComponent::Register(Engine::ComponentRegistry& registry) {
    BindFields(registry.Register<WindowComponent>("WindowComponent"));
}

}  // namespace Quillory::UI
