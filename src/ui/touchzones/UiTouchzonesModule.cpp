/*
 * Forwards the registry to the two touch-zone classes, which describe their own names and
 * references.
 */
#include "ui/touchzones/UiTouchzonesModule.h"

#include "ui/touchzones/UIRectZone.h"
#include "ui/touchzones/UITouchManager.h"

namespace Quillory::UI {

void UiTouchzonesModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    UIRectZone::Register(registry);
    UITouchManager::Register(registry);
}

}  // namespace Quillory::UI
