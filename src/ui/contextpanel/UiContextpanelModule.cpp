/*
 * Registers the action panel and the info bubble with the registry it is given, and holds nothing
 * itself.
 */
#include "ui/contextpanel/UiContextpanelModule.h"

#include "ui/contextpanel/InfoBubble.h"
#include "ui/contextpanel/PlayerContextActionPanel.h"

namespace Sources::Scripts::Infrastructure {

void UiContextpanelModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    PlayerContextActionPanel::Register(registry);
    InfoBubble::Register(registry);
}

}  // namespace Sources::Scripts::Infrastructure
