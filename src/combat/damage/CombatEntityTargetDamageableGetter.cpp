/*
 * Registers the target getter as a component with two references, either of which is enough to
 * find the entity whose target it answers.
 */
#include "combat/damage/CombatEntityTargetDamageableGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatEntityTargetDamageableGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatEntityTargetDamageableGetter>(registry, "CombatEntityTargetDamageableGetter")
        .Component()
        .Ref("entity", &CombatEntityTargetDamageableGetter::entity)
        .Ref("entityGetter", &CombatEntityTargetDamageableGetter::entityGetter);
}

}  // namespace CombatConstructionSystem
