/*
 * Enters the class in the component registry under the name "DeactivateSelf".
 */
#include "core/scene/DeactivateSelf.h"

#include "platform/engine/ComponentRegistry.h"

namespace Core {

void DeactivateSelf::Register(Engine::ComponentRegistry& registry) { registry.Register<DeactivateSelf>("DeactivateSelf"); }

}  // namespace Core
