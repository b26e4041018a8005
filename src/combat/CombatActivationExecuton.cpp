/*
 * Registers the execution and its object list; the string keys are separate from the C++ names, so
 * renaming needs care.
 */
#include "combat/CombatActivationExecuton.h"

#include "combat/CombatFields.h"

namespace CombatConstructionSystem {

void CombatActivationExecuton::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatActivationExecuton>(registry, "CombatActivationExecuton")
        .Execution()
        .Refs("gameObjects", &CombatActivationExecuton::gameObjects);
}

}  // namespace CombatConstructionSystem
