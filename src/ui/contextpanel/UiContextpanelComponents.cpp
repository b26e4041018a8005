/*
 * Forwards the registry to the two context panel components, the action panel first and then the
 * info bubble, and keeps no state.
 */
#include "ui/contextpanel/UiContextpanelComponents.h"

#include "ui/contextpanel/InfoBubble.h"
#include "ui/contextpanel/PlayerContextActionPanel.h"

namespace Sources::Scripts::Infrastructure {

void UiContextpanelComponents::Register(Engine::ComponentRegistry& registry) {
    PlayerContextActionPanel::Register(registry);
    InfoBubble::Register(registry);
}

}  // namespace Sources::Scripts::Infrastructure
