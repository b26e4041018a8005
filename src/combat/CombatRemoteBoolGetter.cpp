/*
 * Forwards Get to a getter looked up by targetCombatId on every call, searching one place:
 * targetEntity, else the entity from entityGetter, else the unit.
 */
#include "combat/CombatRemoteBoolGetter.h"

#include "combat/CombatEntity.h"
#include "combat/CombatEntityGetter.h"
#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"

namespace CombatConstructionSystem {

void CombatRemoteBoolGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatRemoteBoolGetter>(registry, "CombatRemoteBoolGetter")
        .Component()
        .Ref("targetEntity", &CombatRemoteBoolGetter::targetEntity)
        .Ref("entityGetter", &CombatRemoteBoolGetter::entityGetter)
        .Value("targetCombatId", &CombatRemoteBoolGetter::targetCombatId);
}

bool CombatRemoteBoolGetter::Get() {
    CombatBoolGetter* getter = nullptr;
    if (CombatEntity* e = targetEntity.Get()) {
        getter = e->GetCombatComponent<CombatBoolGetter>(targetCombatId);
    } else if (CombatEntityGetter* g = entityGetter.Get()) {
        // Once entityGetter is the source, a missing entity means false; the unit is not tried
        // instead.
        CombatEntity* e = g->Entity();
        getter = e ? e->GetCombatComponent<CombatBoolGetter>(targetCombatId) : nullptr;
    } else if (CombatUnit* unit = GetCombatUnit()) {
        getter = unit->GetCombatComponent<CombatBoolGetter>(targetCombatId);
    }
    // A lookup that finds nothing gives false, and the comparison with this keeps a getter that
    // finds itself from recursing without end.
    return getter && getter != this ? getter->Get() : false;
}

}  // namespace CombatConstructionSystem
