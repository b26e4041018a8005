/*
 * Makes the component known to the registry; it has no fields to bind.
 */
#include "ui/effects/SubstrateController.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::UI {

void SubstrateController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SubstrateController>("SubstrateController");
}

}  // namespace Quillory::UI
