/*
 * Drops another getter's point onto the ground: it tries the navigation mesh first if enabled,
 * then a downward ray, and keeps the source point if neither finds anything.
 */
#include "combat/points/CombatTransformPointOnGroundGetter.h"

#include "combat/CombatFields.h"
#include "platform/engine/GameObject.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace CombatConstructionSystem {

void CombatTransformPointOnGroundGetter::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatTransformPointOnGroundGetter>(registry, "CombatTransformPointOnGroundGetter")
        .Component()
        .Ref("startPointGetter", &CombatTransformPointOnGroundGetter::startPointGetter)
        .Value("findPointOnNavMesh", &CombatTransformPointOnGroundGetter::findPointOnNavMesh);
}

glm::vec3 CombatTransformPointOnGroundGetter::Point() {
    // With no start getter the base class decides the point, and no ground search is made.
    if (!startPointGetter) return CombatTransformPointGetter::Point();
    const glm::vec3 source = startPointGetter->Point();
    if (findPointOnNavMesh) {
        Engine::AI::NavMeshHit hit;
        if (Engine::AI::NavMesh::SamplePosition(source, hit, 10, Engine::AI::NavMesh::AllAreas)) return hit.position;
    }
    // The ray starts one unit above the source, so a point lying on the surface or slightly under
    // it can still hit. With a length of 10 it reaches 9 units below the source.
    const auto hits =
        Engine::Physics::RaycastAll(source + glm::vec3(0, 1, 0), glm::vec3(0, -1, 0), 10, Engine::Physics::AllLayers);
    for (const auto& h : hits) {
        Engine::Collider* c = h.collider.Get();
        // Hits on colliders without the tag are passed over. The small lift puts the result just
        // above the surface.
        if (c && c->gameObject()->CompareTag("Ground")) return h.point + glm::vec3(0, 0.05f, 0);
    }
    return source;
}

}  // namespace CombatConstructionSystem
