/*
 * Flies an object frame by frame along a height curve and looks for colliders on the way. Launch
 * turns the object to its target and fixes speed and flight length; Update then advances one step,
 * ends the flight when it has gone far enough, and otherwise hands the new position to CastBox or
 * CastLine. Those two place the object and raise Hit, while the end of the flight raises Finished.
 * Awake must have run first, since the casts depend on the layer mask and the starting scale it
 * records.
 */
#include "match/movers/TrajectoryObjectMover.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "combat/movers/CombatMoverMath.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RaiseFor.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics.h"

namespace Quillory::Match {

using CombatConstructionSystem::CombatMoverMath;

namespace {
glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }

// The world's stretch of a ground-plane direction, by the factor the world controller sets.
glm::vec3 Stretched(glm::vec3 v) { return CombatMoverMath::ScaleForWorldAspect(v); }
}  // namespace

void TrajectoryObjectMover::Awake() {
    hitLayerMask_ = Engine::LayerMask::GetMask(listHitLayerMask);
    initialScale_ = transform()->localScale();
}

glm::vec3 TrajectoryObjectMover::ScaledBoxCenter() {
    const glm::vec3 now = transform()->localScale();
    // Scales per axis relative to the scale at Awake: a centre of 1 on an object grown from 2 to 4
    // becomes 2.
    return raycastBoxCenter * (now / initialScale_);
}

glm::vec3 TrajectoryObjectMover::ScaledBoxSize() {
    const glm::vec3 now = transform()->localScale();
    return raycastBoxSize * (now / initialScale_);
}

void TrajectoryObjectMover::Launch(glm::vec3 position, glm::vec3 targetPoint, float speed, float distance) {
    // The base settles velocity first, because the speed below is computed from it.
    BaseObjectMover::Launch(position, targetPoint, speed, distance);
    finishedReported_ = false;
    Engine::Transform* t = CachedTransform();
    t->SetPosition(position);
    const glm::vec3 toTarget = Flat(targetPoint - position);
    // A target straight above, below or at the start has no heading, and normalizing a zero vector
    // would give NaN, so the rotation stays.
    if (toTarget != glm::vec3(0)) {
        t->SetRotation(CombatMoverMath::LookRotation(glm::normalize(toTarget), glm::vec3(0, 1, 0), t->rotation()));
    }
    // Taken after the turn, since the world's stretch depends on the heading.
    effectiveSpeed_ = glm::length(Stretched(t->forward() * velocity));
    float flight = glm::length(toTarget);
    // The minimum is applied before the cap: a target 3 away with minimum 7 flies 7, or 5 when the
    // distance passed in is 5.
    if (minTargetDistance > 0.0f) flight = std::max(flight, minTargetDistance);
    if (distance > 0.0f) flight = std::min(flight, distance);
    flightDistance_ = flight;
    previousPosition_ = t->position();
    previousRotation_ = t->rotation();
    travelled_ = 0.0f;
    if (flightDistance_ == 0.0f) {
        finishedReported_ = true;
        stopped_ = true;
        (void)Engine::RaiseFor(*this, Finished);
    }
}

void TrajectoryObjectMover::Update() {
    if (stopped_ || finishedReported_) return;
    Engine::Transform* t = CachedTransform();
    // The speed curve reads the progress before this step, the height curve below the progress
    // after it.
    const float factor = useSpeedCurve ? speedCurve.Evaluate(Progress()) : 1.0f;
    const float step = effectiveSpeed_ * Engine::Time::deltaTime() * factor;
    if (Engine::Transform* homing = HomingTarget.Get()) {
        const glm::vec3 to = Flat(homing->position() - t->position());
        if (to != glm::vec3(0)) {
            t->SetRotation(CombatMoverMath::LookRotation(glm::normalize(to), glm::vec3(0, 1, 0), t->rotation()));
        }
    }
    glm::vec3 next = t->position() + t->forward() * step;
    travelled_ += step;
    // Height is set from the start each frame rather than accumulated: 3.5 travelled of 7 reads
    // the curve at 0.5.
    next.y = startPosition_.y + trajectoryCurve.Evaluate(Progress());
    // A positive maxDistance of 10 lets 10 pass and ends just beyond it, zero ends on the first
    // real step, and a negative one leaves the flight length to decide.
    bool over = maxDistance >= 0.0f ? (maxDistance > 0.0f ? travelled_ / maxDistance > 1.0f : travelled_ > 0.0f)
                                    : travelled_ >= flightDistance_;
    if (Engine::Transform* homing = HomingTarget.Get()) {
        const glm::vec3 d = Flat(homing->position() - t->position());
        // Squared distance, so the flight ends within 0.1 of the homing target on the ground
        // plane.
        if (glm::dot(d, d) <= 0.01f) over = true;
    }
    if (over) {
        finishedReported_ = true;
        (void)Engine::RaiseFor(*this, Finished);
        // The last step is neither applied nor cast, and no member is touched after the event.
        return;
    }
    if (Engine::Transform* turned = objectToRotateRelativeDirection.Get()) {
        // Includes the height change, so this object tilts with the arc while the mover itself
        // turns in the ground plane.
        const glm::vec3 dir = next - t->position();
        if (dir != glm::vec3(0)) {
            const glm::quat look = CombatMoverMath::LookRotation(glm::normalize(dir), glm::vec3(0, 1, 0), turned->rotation());
            turned->SetRotation(CombatMoverMath::RotateTowards(turned->rotation(), look, rotateRelativeDirectionSpeed));
        }
    }
    if (collisionDetectionType == CollisionDetectionType::Boxcast) {
        CastBox(next);
    } else {
        CastLine(next);
    }
}

void TrajectoryObjectMover::CastBox(glm::vec3 next) {
    Engine::Transform* t = CachedTransform();
    previousPosition_ = t->position();
    previousRotation_ = t->rotation();
    t->SetPosition(next);
    const glm::vec3 moved = next - previousPosition_;
    const glm::vec3 d = moved != glm::vec3(0) ? glm::normalize(moved) : t->forward();
    const glm::vec3 c = ScaledBoxCenter();
    const glm::vec3 s = ScaledBoxSize();
    // The sweep runs from the back face of the old box to the front face of the new one: depth 2
    // and a step of 1 along it give a length of 3.
    boxStart_ = previousPosition_ + previousRotation_ * c - d * s.z / 2.0f;
    boxEnd_ = next + t->rotation() * c + d * s.z / 2.0f;
    const float length = glm::length(boxEnd_ - boxStart_);
    boxSize_ = glm::vec3(s.x, s.y, length);
    auto hits = Engine::Physics::BoxCastAll(boxStart_, boxSize_ / 2.0f, d, t->rotation(), length, hitLayerMask_);
    if (hits.size() > kBoxHits) hits.resize(kBoxHits);
    const Engine::RaycastHit* best = nullptr;
    float bound = 9999.0f;
    for (const auto& h : hits) {
        const Engine::Collider* col = h.collider.Get();
        if (ignoreTriggers && col && col->isTrigger()) continue;
        const Engine::Transform* ht = h.transform();
        if (!ht) continue;
        const glm::vec3 off = ht->position() - boxStart_;
        const float sq = glm::dot(off, off);
        // Nearest is judged by the hit object's origin, not the contact point, and on equal
        // distances the earlier hit stays.
        if (sq < bound) {
            bound = sq;
            best = &h;
        }
    }
    if (!best) return;
    Engine::RaycastHit hit = *best;
    // A box already overlapping at its start reports where the object stood.
    if (hit.distance == 0.0f && hit.point == glm::vec3(0)) hit.point = previousPosition_;
    (void)Engine::RaiseFor(*this, Hit, hit);
}

void TrajectoryObjectMover::CastLine(glm::vec3 next) {
    Engine::Transform* t = CachedTransform();
    // Starts where the last step ended, so consecutive segments leave no gap.
    const glm::vec3 from = previousPosition_;
    const glm::vec3 step = next - from;
    const float length = glm::length(step);
    previousRotation_ = t->rotation();
    t->SetPosition(next);
    previousPosition_ = next;
    if (length <= 0.0f) return;
    // Every collider along the step, nearest first, until a listener stops the flight: a hit it
    // ignores (the shooter, a teammate) must not hide what lies behind.
    for (const auto& hit : Engine::Physics::RaycastAll(from, step / length, length, hitLayerMask_)) {
        const Engine::Collider* col = hit.collider.Get();
        if (col && col->isTrigger()) continue;
        // Listeners see the object at the impact point; it remains there if they stop the flight
        // and moves on otherwise.
        t->SetPosition(hit.point);
        // A listener may destroy the moving object at once: the flight ends there.
        if (!Engine::RaiseFor(*this, Hit, hit) || stopped_) return;
        t->SetPosition(next);
    }
}

void TrajectoryObjectMover::Register(Engine::ComponentRegistry& registry) {
    registry.Register<TrajectoryObjectMover>("TrajectoryObjectMover")
        .Setter("velocity", [](TrajectoryObjectMover& m, const Engine::Json& j) { m.velocity = j.get<float>(); })
        .Setter("maxDistance", [](TrajectoryObjectMover& m, const Engine::Json& j) { m.maxDistance = j.get<float>(); })
        .Field("trajectoryCurve", &TrajectoryObjectMover::trajectoryCurve)
        .Field("minTargetDistance", &TrajectoryObjectMover::minTargetDistance)
        .Field("useSpeedCurve", &TrajectoryObjectMover::useSpeedCurve)
        .Field("speedCurve", &TrajectoryObjectMover::speedCurve)
        .Reference("objectToRotateRelativeDirection", &TrajectoryObjectMover::objectToRotateRelativeDirection)
        .Field("rotateRelativeDirectionSpeed", &TrajectoryObjectMover::rotateRelativeDirectionSpeed)
        .Setter("collisionDetectionType",
                [](TrajectoryObjectMover& m, const Engine::Json& j) {
                    // Any number other than 1 ends up in CastLine.
                    m.collisionDetectionType = static_cast<CollisionDetectionType>(j.get<int32_t>());
                })
        .Field("listHitLayerMask", &TrajectoryObjectMover::listHitLayerMask)
        .Field("ignoreTriggers", &TrajectoryObjectMover::ignoreTriggers)
        .Field("raycastBoxCenter", &TrajectoryObjectMover::raycastBoxCenter)
        .Field("raycastBoxSize", &TrajectoryObjectMover::raycastBoxSize);
}

}  // namespace Quillory::Match
