/*
 * Delegates to the combat movers' aspect scaling, so stick and movers share one formula.
 */
#include "match/GroundDepthStretch.h"

#include "combat/movers/CombatMoverMath.h"

namespace Quillory::Match {

glm::vec3 GroundDepthStretch::Stretch(glm::vec3 direction) const {
    return CombatConstructionSystem::CombatMoverMath::ScaleForWorldAspect(direction);
}

}  // namespace Quillory::Match
