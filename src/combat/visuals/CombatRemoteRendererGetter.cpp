/*
 * Looks up another renderer getter by targetCombatId, in targetEntity, else through entityGetter,
 * else in the own unit, and returns what that getter yields at the time of the call.
 */
#include "combat/visuals/CombatRemoteRendererGetter.h"

#include "combat/CombatEntity.h"
#include "combat/CombatEntityGetter.h"
#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"

namespace CombatConstructionSystem {

void CombatRemoteRendererGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatRemoteRendererGetter>(registry, "CombatRemoteRendererGetter")
        .Component()
        .Ref("targetEntity", &CombatRemoteRendererGetter::targetEntity)
        .Ref("entityGetter", &CombatRemoteRendererGetter::entityGetter)
        .Value("targetCombatId", &CombatRemoteRendererGetter::targetCombatId);
}

Render::Renderer* CombatRemoteRendererGetter::Get() {
    CombatRendererGetter* found = nullptr;
    if (CombatEntity* e = targetEntity.Get()) {
        found = e->GetCombatComponent<CombatRendererGetter>(targetCombatId);
    } else if (CombatEntityGetter* g = entityGetter.Get()) {
        // Once entityGetter resolves, the own unit is no longer consulted, even if the getter
        // yields no entity.
        CombatEntity* e = g->Entity();
        found = e ? e->GetCombatComponent<CombatRendererGetter>(targetCombatId) : nullptr;
    } else if (CombatUnit* unit = GetCombatUnit()) {
        found = unit->GetCombatComponent<CombatRendererGetter>(targetCombatId);
    }
    // A lookup that lands on this very component would recurse without end, so it yields null
    // instead.
    return found && found != this ? found->Get() : nullptr;
}

}  // namespace CombatConstructionSystem
