/*
 * Registers the lock-holding component under its name, with no configurable fields.
 */
#include "ui/input/ScrollDetectorBlockerComponent.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::UI {

void ScrollDetectorBlockerComponent::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ScrollDetectorBlockerComponent>("ScrollDetectorBlockerComponent");
}

}  // namespace Quillory::UI
