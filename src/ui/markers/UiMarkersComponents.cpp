/*
 * Registers both badge components by passing the caller's registry to the Register method of each
 * class.
 */
#include "ui/markers/UiMarkersComponents.h"

#include "ui/markers/MarkerVisualNotification.h"
#include "ui/markers/UINotifier.h"

namespace Quillory::Markers {

void UiMarkersComponents::Register(Engine::ComponentRegistry& registry) {
    MarkerVisualNotification::Register(registry);
    UINotifier::Register(registry);
}

}  // namespace Quillory::Markers
