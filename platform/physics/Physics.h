/*
 * Declares the static query interface for game code. The class has no state of its own: each query
 * takes a distance or pose, a layer mask and a trigger setting, most with defaults, and returns
 * hits, colliders or a bool. The defaults differ by kind of query: casts leave out the "Ignore
 * Raycast" layer, while overlaps accept all layers.
 */
#pragma once
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

namespace Engine {

// A forward declaration is enough, since only pointers and references to Collider appear below.
class Collider;

// The queries game code calls, on the current world's physics.
class Physics {
public:
    // The default reach of the casts, meaning no limit. Linecast has no such parameter because its
    // end point sets the limit.
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    // All bits but bit 2, which is -5 as a signed number.
    static constexpr int32_t DefaultRaycastLayers = LayerMask::DefaultRaycastLayers;
    static constexpr int32_t AllLayers = LayerMask::AllLayers;
    using QTI = QueryTriggerInteraction;

    // The third argument is the distance. An integer converts to float without an error, so a
    // layer mask must go in fourth place, after an explicit distance.
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance = Infinity,
                        int32_t layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);
    // hit is written on a miss too, with a default RaycastHit, so test the returned bool before
    // using it.
    static bool Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance = Infinity,
                        int32_t layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                        int32_t layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);
    // One hit per collider, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              int32_t layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance = Infinity,
                                              int32_t layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);
    // Tests only the stretch between the two points; colliders beyond end do not count.
    static bool Linecast(glm::vec3 start, glm::vec3 end, int32_t layerMask = DefaultRaycastLayers,
                         QTI triggers = QTI::UseGlobal);
    static bool Linecast(glm::vec3 start, glm::vec3 end, RaycastHit& hit, int32_t layerMask = DefaultRaycastLayers,
                         QTI triggers = QTI::UseGlobal);
    // Colliders the sphere already overlaps come first (distance 0, point zero), then nearest first.
    static std::vector<RaycastHit> SphereCastAll(glm::vec3 origin, float radius, glm::vec3 direction,
                                                 float maxDistance = Infinity, int32_t layerMask = DefaultRaycastLayers,
                                                 QTI triggers = QTI::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = Infinity,
                                                 int32_t layerMask = DefaultRaycastLayers, QTI triggers = QTI::UseGlobal);
    // Unlike SphereCastAll, this passes over colliders the sphere overlaps at the start, so false
    // does not mean that the starting place is free.
    static bool SphereCast(glm::vec3 origin, float radius, glm::vec3 direction, RaycastHit& hit,
                           float maxDistance = Infinity, int32_t layerMask = DefaultRaycastLayers,
                           QTI triggers = QTI::UseGlobal);
    // Sizes are half extents: a box 2 units wide takes 1. The default orientation is the identity,
    // as glm's constructor takes w first.
    static std::vector<RaycastHit> BoxCastAll(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction,
                                              glm::quat orientation = glm::quat(1, 0, 0, 0),
                                              float maxDistance = Infinity, int32_t layerMask = DefaultRaycastLayers,
                                              QTI triggers = QTI::UseGlobal);
    // With the default mask a collider on layer 2 is found here, though a Raycast with its own
    // default passes it by.
    static std::vector<Collider*> OverlapBox(glm::vec3 center, glm::vec3 halfExtents,
                                             glm::quat orientation = glm::quat(1, 0, 0, 0),
                                             int32_t layerMask = AllLayers, QTI triggers = QTI::UseGlobal);
    // Fills the caller's buffer; more colliders than it holds are cut off.
    static int32_t OverlapBoxNonAlloc(glm::vec3 center, glm::vec3 halfExtents, std::span<Collider*> results,
                                      glm::quat orientation = glm::quat(1, 0, 0, 0), int32_t layerMask = AllLayers,
                                      QTI triggers = QTI::UseGlobal);
    // Returns plain colliders, without hit points or distances.
    static std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, int32_t layerMask = AllLayers,
                                                QTI triggers = QTI::UseGlobal);
    // Nearest point of the collider placed at the pose; the point itself when inside.
    static glm::vec3 ClosestPoint(glm::vec3 point, const Collider& collider, glm::vec3 position, glm::quat rotation);

    // Applies to the current world, like the queries.
    static void SyncTransforms();
    static bool autoSyncTransforms();
    // Changes a setting shared by all code that queries the same physics, so restore the old value
    // after a temporary change.
    static void SetAutoSyncTransforms(bool on);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool on);
};

}  // namespace Engine
