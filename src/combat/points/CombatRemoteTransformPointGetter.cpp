/*
 * Registers the getter that looks up another one by id, with the two ways to name an entity,
 * directly or through an entity getter, and the id itself.
 */
#include "combat/points/CombatRemoteTransformPointGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatRemoteTransformPointGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatRemoteTransformPointGetter>(registry, "CombatRemoteTransformPointGetter")
        .Component()
        .Ref("targetEntity", &CombatRemoteTransformPointGetter::targetEntity)
        .Ref("entityGetter", &CombatRemoteTransformPointGetter::entityGetter)
        .Value("targetCombatId", &CombatRemoteTransformPointGetter::targetCombatId);
}

}  // namespace CombatConstructionSystem
