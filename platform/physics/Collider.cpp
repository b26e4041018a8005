/*
 * Ties a collider's life to its world's PhysicsWorld: enabling adds it, disabling removes it.
 * body_ marks whether it is in the scene, and changes to shape or offset are passed on only while
 * it is set.
 */
#include "platform/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "platform/engine/Transform.h"
#include "platform/engine/TransformChanges.h"
#include "platform/engine/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace Engine {

Collider::~Collider() {
    // Objects released without their hooks (the end of a world) still leave the scene.
    if (body_ && world()) {
        if (auto* p = world()->Find<PhysicsWorld>()) p->Remove(*this);
    }
}

glm::vec3 Collider::ClosestPoint(glm::vec3 point) const {
    return ClosestPointAt(point, transform()->position(), transform()->rotation());
}

void Collider::OnEnable() { PhysicsWorld::Of(*world()).Add(*this); }

void Collider::OnDisable() { PhysicsWorld::Of(*world()).Remove(*this); }

// Only reports the transform as changed; the body is not moved here.
void Collider::OffsetChanged() {
    if (!body_) return;
    if (auto* changes = world()->Find<TransformChanges>()) changes->Changed(transform());
}

void Collider::ShapeChanged() {
    if (body_) PhysicsWorld::Of(*world()).RebuildShape(*this);
}

}  // namespace Engine
