/*
 * Registers the class by name with just the shared draggable fields, since it declares none
 * itself.
 */
#include "match/controls/UISchemeJoyStickElement.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::UI {

void UISchemeJoyStickElement::Register(Engine::ComponentRegistry& registry) {
    UIDraggableElement::BindFields(registry.Register<UISchemeJoyStickElement>("UISchemeJoyStickElement"));
}

}  // namespace Quillory::UI
