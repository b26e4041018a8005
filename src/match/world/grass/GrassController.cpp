/*
 * Makes GrassController known to the component registry under its class name, nothing more.
 */
#include "match/world/grass/GrassController.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory::Match {

void GrassController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<GrassController>("GrassController");
}

}  // namespace Quillory::Match
