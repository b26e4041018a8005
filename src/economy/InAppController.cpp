/*
 * Registers the controller by class name and records in a flag that Init has run.
 */
#include "economy/InAppController.h"

#include "platform/engine/ComponentRegistry.h"

namespace Economy {

void InAppController::Init() {
    if (initialized_) return;
    initialized_ = true;
}

void InAppController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<InAppController>("InAppController");
}

}  // namespace Economy
