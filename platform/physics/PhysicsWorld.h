#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/RaycastHit.h"

namespace Engine {
class World;
}

namespace Engine {

class Collider;

// One world's collision scene on Bullet's collision world: the enabled colliders as bodies that
// follow their transforms, the queries, and the trigger pairs raised at each fixed step.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world's physics, hooked into its fixed step on first use.
    static PhysicsWorld& Current();
    static PhysicsWorld& Of(Engine::World& world);

    // Queries first bring bodies up to date with moved transforms; off, only SyncTransforms and
    // the fixed step do.
    bool autoSyncTransforms = true;
    // What UseGlobal means for triggers.
    bool queriesHitTriggers = true;

    void SyncTransforms();
    // The fixed step: bodies follow their transforms, then trigger enter, stay and exit.
    void Simulate();

    std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, int32_t layerMask,
                                      QueryTriggerInteraction triggers);
    // One hit per collider, nearest first (equal distances in the order colliders were enabled).
    std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, int32_t layerMask,
                                       QueryTriggerInteraction triggers);
    std::vector<RaycastHit> SphereCastAll(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                                          int32_t layerMask, QueryTriggerInteraction triggers);
    std::vector<RaycastHit> BoxCastAll(glm::vec3 center, glm::vec3 halfExtents, glm::vec3 direction,
                                       glm::quat orientation, float maxDistance, int32_t layerMask,
                                       QueryTriggerInteraction triggers);
    // Colliders overlapping the box, in the order they were enabled; at most results.size().
    int32_t OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation, std::span<Collider*> results,
                       int32_t layerMask, QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation,
                                      int32_t layerMask, QueryTriggerInteraction triggers);
    std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, int32_t layerMask,
                                         QueryTriggerInteraction triggers);
    // The nearest solid collider that the collider's own shape meets when moved by motion from
    // its body position `from`; triggers and the collider itself are passed through.
    std::optional<RaycastHit> SweepCollider(const Collider& collider, glm::vec3 from, glm::vec3 motion);

    size_t BodyCount() const;

    // Used by colliders.
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void RebuildShape(Collider& collider);
    // Puts the collider's body on its transform now.
    void SyncOne(Collider& collider);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Engine::World* world_ = nullptr;
    bool hooked_ = false;
};

}  // namespace Engine
