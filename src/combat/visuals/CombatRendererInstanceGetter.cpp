/*
 * Returns the referenced renderer when that reference resolves and otherwise asks GetComponent for
 * one; the lookup runs afresh on each call, and an unset reference is not an error.
 */
#include "combat/visuals/CombatRendererInstanceGetter.h"

#include "combat/CombatFields.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Renderer.h"

namespace CombatConstructionSystem {

void CombatRendererInstanceGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatRendererInstanceGetter>(registry, "CombatRendererInstanceGetter")
        .Component()
        .Ref("renderer", &CombatRendererInstanceGetter::renderer);
}

Render::Renderer* CombatRendererInstanceGetter::Get() {
    if (auto* r = renderer.Get()) return r;
    return GetComponent<Render::Renderer>();
}

}  // namespace CombatConstructionSystem
