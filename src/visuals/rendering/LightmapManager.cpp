/*
 * Registers the component by name alone and binds neither of its lists.
 */
#include "visuals/rendering/LightmapManager.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory {

void LightmapManager::Register(Engine::ComponentRegistry& registry) { registry.Register<LightmapManager>("LightmapManager"); }

}  // namespace Quillory
