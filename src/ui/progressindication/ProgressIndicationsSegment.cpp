/*
 * Registers the segment marker under its class name, with no fields to bind.
 */
#include "ui/progressindication/ProgressIndicationsSegment.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::UI {

void ProgressIndicationsSegment::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ProgressIndicationsSegment>("ProgressIndicationsSegment");
}

}  // namespace Quillory::UI
