/*
 * Registers the dialog type with just the fields that it inherits from WindowBase.
 */
#include "ui/WindowDialog.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::UI {

void WindowDialog::Register(Engine::ComponentRegistry& registry) {
    WindowBase::BindFields(registry.Register<WindowDialog>("WindowDialog"));
}

}  // namespace Quillory::UI
