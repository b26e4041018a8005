/*
 * Registers PopupField under its class name, with no fields or references bound.
 */
#include "ui/layout/PopupField.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::UI {

void PopupField::Register(Engine::ComponentRegistry& registry) {
    registry.Register<PopupField>("PopupField");
}

}  // namespace Quillory::UI
