/*
 * Steers an object along a path of corners, keeping its own mesh point in point_ apart from the
 * transform. SetDestination only records a request; Update computes the path, adjusts the
 * velocity, moves the point over the surface and then writes the transform. SetPath skips the
 * request and adopts a ready path. Update first makes sure the point is still valid for the
 * current mesh version, since every later step starts from it.
 */
#include "platform/navigation/NavMeshAgent.h"

#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Engine::AI {

namespace {
constexpr float kCornerReached = 0.01f;

glm::vec3 Flat(glm::vec3 v) { return glm::vec3(v.x, 0.0f, v.z); }

glm::vec3 MoveTowards(glm::vec3 current, glm::vec3 target, float maxDelta) {
    const glm::vec3 d = target - current;
    const float len = glm::length(d);
    // The zero test guards the division below when maxDelta is negative.
    if (len <= maxDelta || len == 0.0f) return target;
    return current + d / len * maxDelta;
}
}  // namespace

void NavMeshAgent::OnEnable() { Place(transform()->position()); }

void NavMeshAgent::OnDisable() {
    ResetPath();
    onMesh_ = false;
    velocity_ = desiredVelocity_ = glm::vec3(0.0f);
}

// On failure point_ and meshVersion_ keep their old values and onMesh_ turns false, which makes
// Update try again each frame.
bool NavMeshAgent::Place(glm::vec3 position) {
    auto& nav = NavigationWorld::Of(*world());
    auto p = nav.Nearest(position, glm::vec3(radius * 2.0f, height, radius * 2.0f), areaMask);
    onMesh_ = p.has_value();
    if (p) {
        point_ = *p;
        meshVersion_ = nav.Version();
    }
    return onMesh_;
}

bool NavMeshAgent::SetDestination(glm::vec3 target) {
    if (!isActiveAndEnabled() || !onMesh_) {
        Debug::LogError("\"SetDestination\" can only be called on an active agent that has been placed on a NavMesh.",
                        this);
        return false;
    }
    // Any path already being followed stays in place until Update replaces it.
    destination_ = target;
    pathPending_ = true;
    return true;
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    if (!isActiveAndEnabled() || path.status() == NavMeshPathStatus::PathInvalid || path.corners().empty()) return false;
    // Drops a waiting SetDestination request, which would otherwise replace this path at the next
    // Update.
    pathPending_ = false;
    Adopt(path);
    destination_ = path.corners().back();
    return true;
}

// The velocity is kept, so a moving agent slows to a halt through acceleration. Warp and OnDisable
// zero it themselves for an immediate stop.
void NavMeshAgent::ResetPath() {
    path_.ClearCorners();
    hasPath_ = false;
    pathPending_ = false;
    corner_ = 0;
    remainingDistance_ = 0.0f;
}

bool NavMeshAgent::CalculatePath(glm::vec3 target, NavMeshPath& path) const {
    if (!onMesh_) {
        path.ClearCorners();
        return false;
    }
    return NavigationWorld::Of(*world()).CalculatePath(point_.position, target, areaMask, path);
}

bool NavMeshAgent::CanReach(glm::vec3 target) const {
    return onMesh_ && NavigationWorld::Of(*world()).Reaches(point_.position, target, areaMask);
}

bool NavMeshAgent::Warp(glm::vec3 position) {
    ResetPath();
    velocity_ = glm::vec3(0.0f);
    if (!Place(position)) return false;
    transform()->SetPosition(point_.position);
    return true;
}

glm::vec3 NavMeshAgent::steeringTarget() const {
    return hasPath_ && corner_ < path_.corners().size() ? path_.corners()[corner_] : point_.position;
}

void NavMeshAgent::Adopt(const NavMeshPath& path) {
    path_ = path;
    hasPath_ = path_.status() != NavMeshPathStatus::PathInvalid && !path_.corners().empty();
    // With two or more corners the first is taken as the start, so steering begins at the second.
    corner_ = path_.corners().size() > 1 ? 1 : 0;
    UpdateRemaining();
}

void NavMeshAgent::UpdateRemaining() {
    if (!hasPath_) {
        remainingDistance_ = 0.0f;
        return;
    }
    const auto& c = path_.corners();
    float sum = 0.0f;
    glm::vec3 from = point_.position;
    // Sums the leg to the current corner and the legs after it: with 3 units to that corner and 4
    // more to the last, the result is 7.
    for (size_t i = corner_; i < c.size(); ++i) {
        sum += glm::distance(from, c[i]);
        from = c[i];
    }
    remainingDistance_ = sum;
}

void NavMeshAgent::Update() {
    auto& nav = NavigationWorld::Of(*world());
    // Refreshed once: nothing below moves or changes an obstacle, so the path and the step below
    // need not refresh it again.
    nav.Refresh();
    const bool rebuilt = nav.Version() != meshVersion_;
    // The object may have been moved by others since the last frame; after a rebuild the old
    // polygon ids are gone.
    if (rebuilt || !onMesh_ || glm::distance(Flat(transform()->position()), Flat(point_.position)) > 1e-4f) {
        // With updatePosition off, the agent is placed from its own point, so the transform does
        // not pull it back. If placing fails, a pending request stays set for a later Update.
        if (!Place(updatePosition ? transform()->position() : point_.position)) return;
    }
    if (pathPending_ || (rebuilt && hasPath_ && autoRepath)) {
        pathPending_ = false;
        NavMeshPath p;
        nav.CalculatePathRefreshed(point_.position, destination_, areaMask, p);
        Adopt(p);
    }
    const float dt = static_cast<float>(world()->TimeData().deltaTime);
    desiredVelocity_ = glm::vec3(0.0f);
    if (hasPath_ && !isStopped_) {
        UpdateRemaining();
        const glm::vec3 target = steeringTarget();
        const glm::vec3 to = target - point_.position;
        const float dist = glm::length(to);
        float want = speed;
        if (remainingDistance_ <= stoppingDistance) {
            want = 0.0f;
        } else if (autoBraking && acceleration > 0) {
            // The highest speed from which the agent can still brake in the distance left, from v²
            // = 2ad. With acceleration 8, stoppingDistance 0 and 0.25 left it is sqrt(4) = 2,
            // below the default speed of 3.5. The branch above ensures the root is of a positive
            // number.
            want = std::min(speed, std::sqrt(2.0f * acceleration * (remainingDistance_ - stoppingDistance)));
        }
        if (dist > 0) desiredVelocity_ = to / dist * want;
    }
    // This runs without a path or while stopped too; the desired velocity is then zero and the
    // agent slows down.
    velocity_ = MoveTowards(velocity_, desiredVelocity_, acceleration * dt);
    glm::vec3 step = velocity_ * dt;
    if (hasPath_ && corner_ < path_.corners().size()) {
        // Never overshoot the corner being steered to.
        const glm::vec3 target = path_.corners()[corner_];
        const float dist = glm::distance(point_.position, target);
        // A step that ends past the corner or within kCornerReached short of it lands exactly on
        // it: at distance 0.05, a step of 0.045 is enough. The dot product excludes steps leading
        // away from the corner. The last corner stays the target.
        if (glm::length(step) >= dist - kCornerReached && glm::dot(step, target - point_.position) > 0) {
            step = target - point_.position;
            if (corner_ + 1 < path_.corners().size()) ++corner_;
        }
    }
    if (glm::length(step) > 0) point_ = nav.MoveAlongSurfaceRefreshed(point_, point_.position + step, areaMask);
    // Measured again from the new point, so remainingDistance() matches where the agent now
    // stands.
    UpdateRemaining();
    if (updatePosition) transform()->SetPosition(point_.position);
    // A near-zero horizontal velocity has no usable direction to normalize, so the agent keeps its
    // facing.
    if (updateRotation && glm::length(Flat(velocity_)) > 1e-4f) {
        const glm::vec3 f = glm::normalize(Flat(velocity_));
        const glm::quat want = glm::quatLookAtLH(f, glm::vec3(0, 1, 0));
        const glm::quat cur = transform()->rotation();
        const float angle = glm::degrees(glm::angle(glm::inverse(cur) * want));
        const float maxTurn = angularSpeed * dt;
        // Turns by at most maxTurn degrees: at 120 per second and dt 0.02 that is 2.4, so a 90
        // degree turn advances by the fraction 2.4 / 90 this frame.
        transform()->SetRotation(angle <= maxTurn || angle <= 0 ? want : glm::slerp(cur, want, maxTurn / angle));
    }
}

}  // namespace Engine::AI
