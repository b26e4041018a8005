/*
 * Registers the getter with the shared component fields and an "execution" reference, which is
 * filled when the template's references are resolved.
 */
#include "combat/CombatExecutionEntityGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatExecutionEntityGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatExecutionEntityGetter>(registry, "CombatExecutionEntityGetter")
        .Component()
        .Ref("execution", &CombatExecutionEntityGetter::execution);
}

}  // namespace CombatConstructionSystem
