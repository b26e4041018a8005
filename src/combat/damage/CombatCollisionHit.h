/*
 * Carries one hit in a common form, whether it was built from a collider or from a ray cast. Both
 * factories set collider, point, normal and node, but only the ray cast one fills distance and the
 * raw record. Check fromRaycast before relying on those two, since otherwise they keep their
 * defaults.
 */
#pragma once
#include <glm/glm.hpp>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"

namespace CombatConstructionSystem {

// One hit of a detection; the empty record (no collider) stands for no hit.
struct CombatCollisionHit {
    Engine::Ref<Engine::Collider> collider;
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float distance = 0;
    Engine::Ref<Engine::Transform> hitNode;
    Engine::RaycastHit raycastHit;
    bool fromRaycast = false;

    static CombatCollisionHit FromCollider(Engine::Collider* c, glm::vec3 point, glm::vec3 normal) {
        CombatCollisionHit h;
        h.collider = c;
        h.point = point;
        h.normal = normal;
        h.hitNode = c ? c->transform() : nullptr;
        return h;
    }
    static CombatCollisionHit FromRaycast(const Engine::RaycastHit& r) {
        CombatCollisionHit h;
        h.collider = r.collider;
        h.point = r.point;
        h.normal = r.normal;
        h.distance = r.distance;
        h.hitNode = r.transform();
        h.raycastHit = r;
        h.fromRaycast = true;
        return h;
    }
};

}  // namespace CombatConstructionSystem
