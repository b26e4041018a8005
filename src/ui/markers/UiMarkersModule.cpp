/*
 * Hands the caller's registry to the two badge classes, each of which adds its own entry.
 */
#include "ui/markers/UiMarkersModule.h"

#include "ui/markers/MarkerVisualNotification.h"
#include "ui/markers/UINotifier.h"

namespace Quillory::Markers {

void UiMarkersModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    MarkerVisualNotification::Register(registry);
    UINotifier::Register(registry);
}

}  // namespace Quillory::Markers
