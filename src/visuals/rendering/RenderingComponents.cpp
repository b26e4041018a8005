/*
 * Passes one registry to five components, the three lightmap types and the two ZTMB types.
 * RenderingModule::RegisterTypes lists the same five, so a registry given to both receives them
 * twice.
 */
#include "visuals/rendering/RenderingComponents.h"

#include "visuals/rendering/LightmapExclude.h"
#include "visuals/rendering/LightmapManager.h"
#include "visuals/rendering/LightmapTarget.h"
#include "visuals/rendering/ZTMB_Splitter.h"
#include "visuals/rendering/ZTMB_Static.h"

namespace Quillory {

void RenderingComponents::Register(Engine::ComponentRegistry& registry) {
    Fieldhaven::Brackwise::TechArt::ZTMB_Splitter::Register(registry);
    Fieldhaven::Brackwise::TechArt::ZTMB_Static::Register(registry);
    LightmapTarget::Register(registry);
    LightmapExclude::Register(registry);
    LightmapManager::Register(registry);
}

}  // namespace Quillory
