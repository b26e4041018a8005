/*
 * Switches the star's foreground and turns a click into an event, leaving the rating to whoever
 * listens.
 */
#include "lobby/StarView.h"

#include "platform/engine/ComponentRegistry.h"

namespace Hollwyke {

void StarView::SetLit(bool lit) {
    if (auto* go = _foregroundObject.Get()) go->SetActive(lit);
}

bool StarView::InvokeClick(std::string_view method) {
    if (method != "OnClick") return false;
    // Clicked counts as handled here even if nobody is subscribed.
    Clicked.Raise();
    return true;
}

void StarView::Register(Engine::ComponentRegistry& registry) {
    registry.Register<StarView>("StarView").Reference("_foregroundObject", &StarView::_foregroundObject);
}

}  // namespace Hollwyke
