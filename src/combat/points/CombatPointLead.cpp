/*
 * Computes an aim offset from a player target's movement over the last frame.
 */
#include "combat/points/CombatPointLead.h"

#include "combat/ICombatPlayerEntity.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/Time.h"

namespace CombatConstructionSystem {

glm::vec3 CombatPointLead::Of(IDamageable* target, float multiplier) {
    auto* player = dynamic_cast<ICombatPlayerEntity*>(target);
    const float dt = Engine::Time::deltaTime();
    // The time check also protects the division below.
    if (!(multiplier > 0) || !player || dt <= 0) return glm::vec3(0);
    // Moving 0.1 in 0.02 s is 5 per second; a multiplier of 0.5 gives a lead of 2.5.
    return player->FrameDisplacement() / dt * multiplier;
}

}  // namespace CombatConstructionSystem
