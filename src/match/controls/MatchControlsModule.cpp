/*
 * Registers the layout editor's component classes and defines how its two draggable elements
 * expose their fields. RegisterTypes hands one registry to four Register functions. The two
 * defined here start a builder under the class name and pass it through
 * UIDraggableElement::BindFields for the shared fields.
 */
#include "match/controls/MatchControlsModule.h"

#include "match/controls/ControlSchemeWindow.h"
#include "match/controls/JoyctickBlockWindow.h"
#include "match/controls/UISchemeControlElement.h"
#include "match/controls/UISchemeJoyStickElement.h"
#include "platform/engine/ComponentRegistry.h"
#include "ui/RefList.h"

namespace Quillory::UI {

void MatchControlsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    ControlSchemeWindow::Register(registry);
    UISchemeControlElement::Register(registry);
    UISchemeJoyStickElement::Register(registry);
    Match::JoyctickBlockWindow::Register(registry);
}

}  // namespace Quillory::UI

namespace Quillory::UI {

void UISchemeControlElement::Register(Engine::ComponentRegistry& registry) {
    // BindFields returns a builder typed for the derived class, so the class's own elementTag and
    // rectsForUpdate can be chained after the shared fields.
    UIDraggableElement::BindFields(registry.Register<UISchemeControlElement>("UISchemeControlElement"))
        .Field("elementTag", &UISchemeControlElement::elementTag)
        .Setter("rectsForUpdate", RefList(&UISchemeControlElement::rectsForUpdate));
}

}  // namespace Quillory::UI

namespace Quillory::UI {

void UISchemeJoyStickElement::Register(Engine::ComponentRegistry& registry) {
    UIDraggableElement::BindFields(registry.Register<UISchemeJoyStickElement>("UISchemeJoyStickElement"));
}

}  // namespace Quillory::UI
