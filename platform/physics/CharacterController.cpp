/*
 * Moves an upright capsule through the physics scene by repeated sweeps, using CapsuleCollider's
 * static helpers with the axis fixed to 1. Move works on a local position, writes it to the
 * transform once at the end, then syncs this collider's body. The flags and velocity it leaves
 * behind are what isGrounded and velocity report until the next Move.
 */
#include "platform/physics/CharacterController.h"

#include <cstring>

#include <btBulletCollisionCommon.h>

#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"

namespace Engine {

namespace {
constexpr int kMaxSlides = 4;

// Compares bits, not values: 0.0 and -0.0 count as different.
bool SameBits(glm::vec3 a, glm::vec3 b) { return std::memcmp(&a, &b, sizeof a) == 0; }
}

void CharacterController::SetRadius(float r) {
    radius_ = r;
    ShapeChanged();
}
void CharacterController::SetHeight(float h) {
    height_ = h;
    ShapeChanged();
}

glm::vec3 CharacterController::ClosestPointAt(glm::vec3 point, glm::vec3 position, glm::quat rotation) const {
    float r, h;
    const glm::vec3 scale = transform()->lossyScale();
    CapsuleCollider::Scaled(radius_, height_, 1, scale, r, h);
    return CapsuleCollider::ClosestOnCapsule(point, position + rotation * (center_ * scale), rotation * glm::vec3(0, 1, 0),
                                             r, h);
}

std::unique_ptr<btCollisionShape> CharacterController::MakeShape(glm::vec3 scale) const {
    float r, h;
    CapsuleCollider::Scaled(radius_, height_, 1, scale, r, h);
    return CapsuleCollider::MakeCapsule(r, h, 1);
}

CollisionFlags CharacterController::Move(glm::vec3 motion) {
    Engine::Transform* t = transform();
    const glm::vec3 start = t->position();
    collisionFlags_ = CollisionFlags::None;
    // A move this short leaves the transform alone but still clears the flags and the velocity, so
    // isGrounded is false after it.
    if (glm::length(motion) < minMoveDistance) {
        velocity_ = glm::vec3(0.0f);
        return collisionFlags_;
    }
    glm::vec3 position = start;
    if (isActiveAndEnabled()) {
        auto& physics = PhysicsWorld::Of(*world());
        physics.SyncTransforms();
        // Sweeps start from the capsule's centre, not the object's origin. Rotation and scale do
        // not change during the move, so one offset serves every slide.
        const glm::vec3 offset = t->rotation() * (center_ * t->lossyScale());
        const float groundCos = std::cos(glm::radians(slopeLimit));
        glm::vec3 remaining = motion;
        for (int i = 0; i < kMaxSlides && glm::length(remaining) > 1e-6f; ++i) {
            auto hit = physics.SweepCollider(*this, position + offset, remaining);
            if (!hit) {
                position += remaining;
                break;
            }
            const glm::vec3 was = position, before = remaining;
            const float len = glm::length(remaining);
            const glm::vec3 dir = remaining / len;
            // Stop a skin short of the surface, then slide the rest along it.
            const float travel = std::max(0.0f, hit->distance - skinWidth * 0.5f);
            position += dir * travel;
            const glm::vec3 n = hit->normal;
            // With slopeLimit 45, groundCos is about 0.707: a 30 degree slope (n.y 0.866) counts
            // as Below, a 60 degree one (0.5) as Sides. Flags add up over the slides.
            if (n.y >= groundCos) {
                collisionFlags_ = collisionFlags_ | CollisionFlags::Below;
            } else if (n.y <= -0.5f) {
                collisionFlags_ = collisionFlags_ | CollisionFlags::Above;
            } else {
                collisionFlags_ = collisionFlags_ | CollisionFlags::Sides;
            }
            remaining = dir * (len - travel);
            // Removes the part that points into the surface: (1, -1, 0) left over on a floor with
            // normal (0, 1, 0) becomes (1, 0, 0).
            remaining -= n * glm::dot(remaining, n);
            // Nothing moved and the same move is left: every slide left would sweep the same, find
            // the same hit and change nothing more.
            if (SameBits(position, was) && SameBits(remaining, before)) break;
        }
    } else {
        position += motion;
    }
    t->SetPosition(position);
    if (isActiveAndEnabled()) PhysicsWorld::Of(*world()).SyncOne(*this);
    const double dt = world()->TimeData().deltaTime;
    // Uses the distance really covered, not the motion asked for; a frame time of 0 gives zero
    // velocity.
    velocity_ = dt > 0 ? (position - start) / static_cast<float>(dt) : glm::vec3(0.0f);
    return collisionFlags_;
}

}  // namespace Engine
