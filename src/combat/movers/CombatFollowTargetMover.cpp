/*
 * Registers a mover with just the shared CombatMover fields, so templates naming it can bind their
 * links.
 */
#include "combat/movers/CombatFollowTargetMover.h"

#include "combat/CombatFields.h"
#include "combat/movers/CombatBlockerMoverByRadius.h"

namespace CombatConstructionSystem {

void CombatFollowTargetMover::Register(Engine::ComponentRegistry& registry) {
    CombatMover::BindFields(Fields<CombatFollowTargetMover>(registry, "CombatFollowTargetMover"));
}

}  // namespace CombatConstructionSystem
