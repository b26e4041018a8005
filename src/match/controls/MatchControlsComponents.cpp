/*
 * Passes the caller's component registry to four Register functions in turn and keeps no state, so
 * one call covers the layout editor's windows and draggable elements.
 */
#include "match/controls/MatchControlsComponents.h"

#include "match/controls/ControlSchemeWindow.h"
#include "match/controls/JoyctickBlockWindow.h"
#include "match/controls/UISchemeControlElement.h"
#include "match/controls/UISchemeJoyStickElement.h"

namespace Quillory::UI {

void MatchControlsComponents::Register(Engine::ComponentRegistry& registry) {
    ControlSchemeWindow::Register(registry);
    UISchemeControlElement::Register(registry);
    UISchemeJoyStickElement::Register(registry);
    Match::JoyctickBlockWindow::Register(registry);
}

}  // namespace Quillory::UI
