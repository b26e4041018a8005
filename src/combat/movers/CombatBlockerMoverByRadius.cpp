/*
 * Limits a position to a radius around the point of a linked getter, which is read anew on each
 * call, so a moving centre carries the limit with it.
 */
#include "combat/movers/CombatBlockerMoverByRadius.h"

#include "combat/CombatFeatureLog.h"
#include "combat/CombatFields.h"
#include "combat/CombatTransformPointGetter.h"
#include "platform/engine/GameObject.h"

namespace CombatConstructionSystem {

void CombatBlockerMoverByRadius::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatBlockerMoverByRadius>(registry, "CombatBlockerMoverByRadius")
        .Ref("centerPosition", &CombatBlockerMoverByRadius::centerPosition)
        .Value("clampY", &CombatBlockerMoverByRadius::clampY)
        .Value("radius", &CombatBlockerMoverByRadius::radius);
}

glm::vec3 CombatBlockerMoverByRadius::Clamp(glm::vec3 p) const {
    CombatTransformPointGetter* center = centerPosition.Get();
    // Without a centre the result is the world origin, not the position passed in.
    if (!center) {
        CombatFeatureLog::Logger().LogError("[CombatBlockerMoverByRadius(" + gameObject()->name() +
                                            ")] Link not setted for centerPosition");
        return glm::vec3(0);
    }
    glm::vec3 c = center->Point();
    glm::vec3 offset = p - c;
    float len = glm::length(offset);
    // With radius 5, an offset of length 10 is scaled by 0.5 onto the rim; one of length 4 stays
    // as it is.
    if (len > radius && len > 0) offset *= radius / len;
    glm::vec3 result = c + offset;
    // With clampY off the caller's height is put back, so just x and z are limited.
    if (!clampY) result.y = p.y;
    return result;
}

}  // namespace CombatConstructionSystem
