/*
 * Steers a drone frame by frame once MoveTo has stored its target node and started it, at once or
 * after a delay. Update eases the height, blends the velocity toward the target, turns the body in
 * yaw through Turn, and then tilts it in pitch and roll. The elapsed field drives both the speed
 * ramp and the rotation ramp, so resetting it restarts the two together. Update works on the node
 * that MoveTo cached, so MoveTo has to come first.
 */
#include "combat/movers/CombatDroneMover.h"

#include <algorithm>

#include "combat/CombatFields.h"
#include "combat/CombatTransformPointGetter.h"
#include "combat/movers/CombatBlockerMoverByRadius.h"
#include "combat/movers/CombatMoverMath.h"
#include "core/singletons/CoroutineRunner.h"
#include "platform/engine/Time.h"

namespace CombatConstructionSystem {

void CombatDroneMover::Register(Engine::ComponentRegistry& registry) {
    CombatMover::BindFields(Fields<CombatDroneMover>(registry, "CombatDroneMover"))
        .Ref("rotateMain", &CombatDroneMover::rotateMain)
        .Value("radiusBlockFlyInTarget", &CombatDroneMover::radiusBlockFlyInTarget)
        .Value("delayTime", &CombatDroneMover::delayTime)
        .Value("speedUpTime", &CombatDroneMover::speedUpTime)
        .Value("speedRotationUpTime", &CombatDroneMover::speedRotationUpTime)
        .Value("maxSpeed", &CombatDroneMover::maxSpeed)
        .Value("needSimulateFly", &CombatDroneMover::needSimulateFly)
        .Value("startDronyFlyLevel", &CombatDroneMover::startDronyFlyLevel)
        .Value("flyLevelDrone", &CombatDroneMover::flyLevelDrone)
        .Value("flyStabilizationNearTarget", &CombatDroneMover::flyStabilizationNearTarget)
        .Value("resistanceSpeed", &CombatDroneMover::resistanceSpeed)
        .Ref("startPosition", &CombatDroneMover::startPosition)
        .Refs("_combatDroneMovers", &CombatDroneMover::_combatDroneMovers)
        .Event("OnReachedTheRadiusTarget", &CombatDroneMover::OnReachedTheRadiusTarget)
        .Event("OnMoveToTarget", &CombatDroneMover::OnMoveToTarget);
}

namespace {

glm::quat FromYaw(float yawDegrees) { return glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)); }

// Pitch, yaw and roll in degrees of the engine's Euler convention (yaw about y first).
glm::vec3 Euler(glm::quat q) {
    // Yaw and pitch come from the forward axis alone: a forward y of -0.5 gives a pitch of 30
    // degrees, nose down. The clamp keeps rounding from pushing asin out of its domain.
    glm::vec3 f = q * glm::vec3(0, 0, 1);
    glm::vec3 u = q * glm::vec3(0, 1, 0);
    float yaw = glm::degrees(std::atan2(f.x, f.z));
    float pitch = glm::degrees(std::asin(glm::clamp(-f.y, -1.0f, 1.0f)));
    // Roll is the signed angle about the forward axis from the up vector of an unrolled rotation
    // to the actual up vector.
    glm::quat noRoll = FromYaw(yaw) * glm::angleAxis(glm::radians(pitch), glm::vec3(1, 0, 0));
    glm::vec3 u0 = noRoll * glm::vec3(0, 1, 0);
    float roll = glm::degrees(std::atan2(glm::dot(glm::cross(u0, u), f), glm::dot(u0, u)));
    return {pitch, yaw, roll};
}

// Must keep the order yaw, pitch, roll, the one Euler takes apart; otherwise a rotation would not
// survive the round trip.
glm::quat FromEuler(glm::vec3 e) {
    return FromYaw(e.y) * glm::angleAxis(glm::radians(e.x), glm::vec3(1, 0, 0)) *
           glm::angleAxis(glm::radians(e.z), glm::vec3(0, 0, 1));
}

}  // namespace

// Hands the velocity over and zeroes it, so the momentum is not counted in two drones.
glm::vec3 CombatDroneMover::TakeVelocity() {
    glm::vec3 v = velocity;
    velocity = glm::vec3(0);
    return v;
}

// A fraction of 0.1 turns a speed of 10 into 9. Clearing elapsed also makes the drone accelerate
// and turn slowly again.
void CombatDroneMover::Drop(float fraction) {
    velocity -= velocity * fraction;
    elapsed = 0;
}

void CombatDroneMover::MoveTo(CombatTransformPointGetter* target) {
    Engine::Transform* node = target ? target->PointNode() : nullptr;
    // Repeated calls for the same node leave a running flight alone, so its ramps and start
    // position are not reset.
    if (started && node == targetNode.Get()) return;
    // A drone that is not flying replaces its velocity with the sum taken from the linked drones;
    // one that is already flying keeps its own when the target changes.
    if (!started) {
        glm::vec3 sum(0);
        for (auto& d : _combatDroneMovers) {
            if (CombatDroneMover* other = d.Get(); other && other != this) sum += other->TakeVelocity();
        }
        velocity = sum;
    }
    // Starting at one frame's time instead of zero gives the first blend a non-zero weight.
    elapsed = Engine::Time::deltaTime();
    Log("DroneStarted");
    targetNode = node;
    cachedMoving = movingTransform.Get();
    Engine::Transform* moving = cachedMoving.Get();
    if (!moving || !rotateMain) {
        SubLogger().LogError("Link not setted for movingTransform or rotateMain");
        return;
    }
    if (Engine::Transform* s = startPosition.Get()) {
        moving->SetPosition(s->position());
        rotateMain->SetRotation(s->rotation());
    }
    if (startDronyFlyLevel) {
        glm::vec3 p = moving->position();
        moving->SetPosition({p.x, flyLevelDrone, p.z});
    }
    // A delay of -1 means start now. Otherwise the earlier wait is stopped first, so that two
    // pending waits cannot both start the drone.
    if (delayTime != -1) {
        StopCoroutine(delayRoutine);
        delayRoutine = StartCoroutine(StartAfterDelay());
    } else {
        started = true;
    }
}

Engine::Routine CombatDroneMover::StartAfterDelay() {
    co_await Core::CoroutineRunner::GetWait(delayTime);
    started = true;
}

void CombatDroneMover::Update() {
    if (!started) return;
    Engine::Transform* moving = cachedMoving.Get();
    Engine::Transform* target = targetNode.Get();
    Engine::Transform* body = rotateMain.Get();
    if (!moving || !body) return;
    const float dt = Engine::Time::deltaTime();
    if (!inRadius) {
        glm::vec3 p = moving->position();
        // Closes part of the height gap per frame, 20% at a dt of 0.02; the cap at 1 prevents
        // overshoot on long frames. Inside the radius the height is left alone.
        moving->SetPosition(glm::mix(p, glm::vec3(p.x, flyLevelDrone, p.z), std::min(1.0f, dt * 10)));
    }
    if (target) {
        float d = CombatMoverMath::FlatDistance(moving->position(), target->position());
        bool move = true;
        if (d < radiusBlockFlyInTarget) {
            inRadius = true;
            // Raised on every frame spent inside the radius, not just on entry, so listeners must
            // tolerate repeats.
            OnReachedTheRadiusTarget.Invoke(this, nullptr);
            if (flyStabilizationNearTarget) {
                // Drop clears elapsed, so with a positive speedUpTime the blend below is 0 and the
                // drone coasts while braking. A resistanceSpeed of 0.5 at a dt of 0.02 removes 1%
                // of the velocity per frame.
                Drop(resistanceSpeed * dt);
            } else {
                // The position holds still but the velocity is kept, and the body goes on turning
                // toward the target.
                move = false;
            }
        } else {
            inRadius = false;
        }
        if (move) {
            glm::vec3 dir = target->position() - moving->position();
            glm::vec3 desired = glm::length(dir) > 0 ? glm::normalize(dir) * maxSpeed : glm::vec3(0);
            // With speedUpTime 1 and elapsed 0.5 the velocity moves halfway to the desired one in
            // this frame. A speedUpTime of 0 or less jumps straight to it, which also avoids the
            // division.
            float blend = speedUpTime > 0 ? std::min(1.0f, elapsed / speedUpTime) : 1.0f;
            velocity = glm::mix(velocity, desired, blend);
            elapsed += dt;
            // Height belongs to the easing above, so the vertical part is dropped; a target far
            // above or below therefore leaves less than maxSpeed along the ground.
            velocity.y = 0;
            moving->SetPosition(moving->position() + velocity * dt);
            if (!inRadius) OnMoveToTarget.Invoke(this, nullptr);
        }
        Turn(moving, target, dt);
    }
    // Read after Turn, so the yaw kept by the tilting below is the one just set.
    glm::vec3 bodyEuler = Euler(body->rotation());
    float k = speedRotationUpTime > 0 ? std::min(1.0f, elapsed / speedRotationUpTime) : 1.0f;
    if (needSimulateFly && !inRadius && velocity != glm::vec3(0)) {
        // The look point lies at height 0 ahead of the drone, so above the ground a slower drone
        // pitches down more steeply. Only pitch and roll are used from this look.
        glm::vec3 ahead = moving->position() + glm::vec3(velocity.x, 0, velocity.z) * 5.1f;
        glm::quat look = CombatMoverMath::LookRotation(glm::vec3(ahead.x, 0, ahead.z) - moving->position(), body->up(),
                                                       body->rotation());
        glm::vec3 le = Euler(look);
        body->SetRotation(glm::slerp(body->rotation(), FromEuler({le.x, bodyEuler.y, le.z}), k));
    } else if (needSimulateFly) {
        // Inside the radius or without velocity, pitch and roll ease back to level while the yaw
        // stays.
        body->SetRotation(glm::slerp(body->rotation(), FromEuler({0, bodyEuler.y, 0}), std::min(1.0f, dt * 5)));
    }
}

// Replaces just the yaw, keeping the body's pitch and roll for the tilt step. If the target is at
// the drone's own position, LookRotation returns the present rotation and nothing turns.
void CombatDroneMover::Turn(Engine::Transform* moving, Engine::Transform* target, float) {
    Engine::Transform* body = rotateMain.Get();
    glm::quat look = CombatMoverMath::LookRotation(target->position() - moving->position(), body->up(), body->rotation());
    glm::vec3 own = Euler(body->rotation());
    float k = speedRotationUpTime > 0 ? std::min(1.0f, elapsed / speedRotationUpTime) : 1.0f;
    body->SetRotation(glm::slerp(body->rotation(), FromEuler({own.x, Euler(look).y, own.z}), k));
}

}  // namespace CombatConstructionSystem
