/*
 * Registers the component class and its "entity" reference by name, with no other field to
 * configure.
 */
#include "combat/CombatEntityInstanceGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatEntityInstanceGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatEntityInstanceGetter>(registry, "CombatEntityInstanceGetter")
        .Component()
        .Ref("entity", &CombatEntityInstanceGetter::entity);
}

}  // namespace CombatConstructionSystem
