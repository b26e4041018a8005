/*
 * Registers the component type under the name "DeactivateSelf", binding no fields here.
 */
#include "core/DeactivateSelf.h"

#include "engine/ComponentRegistry.h"

namespace Core {

void DeactivateSelf::Register(Engine::ComponentRegistry& registry) { registry.Register<DeactivateSelf>("DeactivateSelf"); }

}  // namespace Core
