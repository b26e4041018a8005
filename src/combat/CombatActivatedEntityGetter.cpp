/*
 * Registers the getter under its class name, with the activation execution it asks as its one
 * reference field.
 */
#include "combat/CombatActivatedEntityGetter.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatActivatedEntityGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatActivatedEntityGetter>(registry, "CombatActivatedEntityGetter")
        .Component()
        .Ref("entityActivationExecution", &CombatActivatedEntityGetter::entityActivationExecution);
}

}  // namespace CombatConstructionSystem
