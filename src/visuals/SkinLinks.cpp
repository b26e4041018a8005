/*
 * Lets a template fill the component's list of skinned mesh renderers through a reference-list
 * setter.
 */
#include "visuals/SkinLinks.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/RefList.h"

namespace Quillory {

void SkinLinks::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SkinLinks>("SkinLinks").Setter("skinnedMeshRenderers", UI::RefList(&SkinLinks::skinnedMeshRenderers));
}

}  // namespace Quillory
