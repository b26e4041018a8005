/*
 * Registers a marker without fields; LightmapTarget::Init skips renderers that have it above them.
 */
#include "visuals/rendering/LightmapExclude.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory {

void LightmapExclude::Register(Engine::ComponentRegistry& registry) { registry.Register<LightmapExclude>("LightmapExclude"); }

}  // namespace Quillory
