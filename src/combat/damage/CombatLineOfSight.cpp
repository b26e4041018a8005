#include "combat/damage/CombatLineOfSight.h"

#include <algorithm>

#include "matchbase/IDamageable.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Physics.h"

namespace CombatConstructionSystem {

// The ray begins at the candidate's x and z but at the start point's height held to [0.15, 10]: a
// start y of 20 gives a ray from y 10 up to 20.
bool CombatLineOfSight::Clear(IDamageable& candidate, glm::vec3 start, int32_t layerMask) {
    Engine::Transform* node = candidate.mainTransform();
    if (!node) return false;
    const glm::vec3 p = node->position();
    const glm::vec3 from(p.x, std::clamp(start.y, 0.15f, 10.0f), p.z);
    const glm::vec3 to = start - from;
    const float length = glm::length(to);
    // Coinciding points leave no direction to normalize, and nothing can stand between them.
    if (length <= 0) return true;
    auto* targets = Quillory::Match::InGameTargets::Instance();
    // The ray starts inside the candidate: its own colliders do not block it.
    for (const auto& hit : Engine::Physics::RaycastAll(from, to / length, length, layerMask)) {
        // Without the targets registry no hit can be recognised as the candidate's own, so the
        // first one blocks.
        if (!targets || targets->GetDamageableByCollider(hit.collider.Get()) != &candidate) return false;
    }
    return true;
}

}  // namespace CombatConstructionSystem
