/*
 * Registers the component and its one reference, under the name "_entity" with its leading
 * underscore.
 */
#include "combat/CombatEntityParentGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatEntityParentGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatEntityParentGetter>(registry, "CombatEntityParentGetter")
        .Component()
        .Ref("_entity", &CombatEntityParentGetter::_entity);
}

}  // namespace CombatConstructionSystem
