/*
 * Puts the shared draggable fields on the builder first, then adds the element's tag and its list
 * of rectangles, the latter through a setter.
 */
#include "match/controls/UISchemeControlElement.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/RefList.h"

namespace Quillory::UI {

void UISchemeControlElement::Register(Engine::ComponentRegistry& registry) {
    UIDraggableElement::BindFields(registry.Register<UISchemeControlElement>("UISchemeControlElement"))
        .Field("elementTag", &UISchemeControlElement::elementTag)
        .Setter("rectsForUpdate", RefList(&UISchemeControlElement::rectsForUpdate));
}

}  // namespace Quillory::UI
