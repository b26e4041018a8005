/*
 * Registers the zone type and the manager type that zones report to, through their own static
 * methods.
 */
#include "ui/touchzones/UiTouchzonesComponents.h"

#include "ui/touchzones/UIRectZone.h"
#include "ui/touchzones/UITouchManager.h"

namespace Quillory::UI {

void UiTouchzonesComponents::Register(Engine::ComponentRegistry& registry) {
    UIRectZone::Register(registry);
    UITouchManager::Register(registry);
}

}  // namespace Quillory::UI
