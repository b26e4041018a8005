/*
 * Forwards static query calls to the current world's PhysicsWorld. Overloads that take a Ray
 * unpack it, and Linecast is expressed as a Raycast, so the real work stays in a few PhysicsWorld
 * methods. What is added here is the handling of results: single casts report success as a bool
 * and reset the caller's hit when nothing is found.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace Engine {

namespace {
// Looked up again on each call and never stored, so queries follow a change of the current world.
PhysicsWorld& P() { return PhysicsWorld::Current(); }
}  // namespace

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int32_t layerMask, QTI triggers) {
    return P().Raycast(origin, direction, maxDistance, layerMask, triggers).has_value();
}

bool Physics::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, int32_t layerMask,
                      QTI triggers) {
    auto h = P().Raycast(origin, direction, maxDistance, layerMask, triggers);
    // A miss overwrites the caller's hit with a default one, so no data from an earlier query
    // stays in it.
    hit = h ? *h : RaycastHit{};
    return h.has_value();
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int32_t layerMask, QTI triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask, QTI triggers) {
    return P().RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                            int32_t layerMask, QTI triggers) {
    return P().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

bool Physics::Linecast(glm::vec3 start, glm::vec3 end, int32_t layerMask, QTI triggers) {
    // The hit is thrown away; it exists only to reach the overload that does the work.
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, triggers);
}

bool Physics::Linecast(glm::vec3 start, glm::vec3 end, RaycastHit& hit, int32_t layerMask, QTI triggers) {
    // The direction is passed without normalising and the length goes separately as the limit:
    // from x 2 to x 7 gives direction (5, 0, 0) and limit 5.
    return Raycast(start, end - start, hit, glm::length(end - start), layerMask, triggers);
}

std::vector<RaycastHit> Physics::SphereCastAll(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                                               int32_t layerMask, QTI triggers) {
    return P().SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, int32_t layerMask,
                                               QTI triggers) {
    return P().SphereCastAll(ray.origin, radius, ray.direction, maxDistance, layerMask, triggers);
}

// Takes the first usable entry of SphereCastAll and so depends on that list's order: initial
// overlaps, then nearest first.
bool Physics::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hit, float maxDistance,
                         int32_t layerMask, QTI triggers) {
    // Nearest sweep hit; shapes overlapping at the start are not reported by a single cast.
    for (const auto& h : P().SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers)) {
        // An initial overlap has distance 0 and point zero, and both must hold for it to be
        // skipped. In a list with one overlap and then a hit at 2.5, the hit at 2.5 is returned.
        if (h.distance > 0 || h.point != glm::vec3(0.0f)) {
            hit = h;
            return true;
        }
    }
    hit = RaycastHit{};
    return false;
}

std::vector<RaycastHit> Physics::BoxCastAll(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction,
                                            glm::quat orientation, float maxDistance, int32_t layerMask,
                                            QTI triggers) {
    return P().BoxCastAll(center, halfExtents, direction, orientation, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation,
                                           int32_t layerMask, QTI triggers) {
    return P().OverlapBox(center, halfExtents, orientation, layerMask, triggers);
}

int32_t Physics::OverlapBoxNonAlloc(glm::vec3 center, glm::vec3 halfExtents, std::span<Collider*> results,
                                    glm::quat orientation, int32_t layerMask, QTI triggers) {
    // Picks the PhysicsWorld overload that writes into the span, so no result vector is built
    // here; its return value is passed on as it is.
    return P().OverlapBox(center, halfExtents, orientation, results, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(glm::vec3 center, float radius, int32_t layerMask, QTI triggers) {
    return P().OverlapSphere(center, radius, layerMask, triggers);
}

glm::vec3 Physics::ClosestPoint(glm::vec3 point, const Collider& collider, glm::vec3 position, glm::quat rotation) {
    // Asks the collider directly and not the physics scene. Position and rotation come from the
    // caller, but the scale is still that of the collider's transform.
    return collider.ClosestPointAt(point, position, rotation);
}

void Physics::SyncTransforms() { P().SyncTransforms(); }
// Both switches are kept on PhysicsWorld. This class holds no copy, so each getter reads the
// present value.
bool Physics::autoSyncTransforms() { return P().autoSyncTransforms; }
void Physics::SetAutoSyncTransforms(bool on) { P().autoSyncTransforms = on; }
bool Physics::queriesHitTriggers() { return P().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool on) { P().queriesHitTriggers = on; }

}  // namespace Engine
