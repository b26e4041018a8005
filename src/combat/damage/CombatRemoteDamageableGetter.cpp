/*
 * Binds the remote getter's template fields to its members: the id to look up, and the two
 * references that can supply the entity to look in, of which the execution takes precedence.
 */
#include "combat/damage/CombatRemoteDamageableGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatRemoteDamageableGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatRemoteDamageableGetter>(registry, "CombatRemoteDamageableGetter")
        .Component()
        .Value("remoteComponentID", &CombatRemoteDamageableGetter::remoteComponentID)
        .Ref("executionEntity", &CombatRemoteDamageableGetter::executionEntity)
        .Ref("entityGetter", &CombatRemoteDamageableGetter::entityGetter);
}

}  // namespace CombatConstructionSystem
