/*
 * Registers movers, then projectiles, then positioning on the caller's registry. Positioning lives
 * in the match tree but shares the combat namespace, so it is registered here too.
 */
#include "bootstrap/CombatComponents.h"

#include "combat/movers/CombatMoversComponents.h"
#include "combat/projectiles/CombatProjectilesComponents.h"
#include "match/combat/positioning/MatchCombatPositioningComponents.h"

namespace Bootstrap {

void RegisterCombatMotionComponents(Engine::ComponentRegistry& registry) {
    CombatConstructionSystem::CombatMoversComponents::Register(registry);
    CombatConstructionSystem::CombatProjectilesComponents::Register(registry);
    CombatConstructionSystem::MatchCombatPositioningComponents::Register(registry);
}

}  // namespace Bootstrap
