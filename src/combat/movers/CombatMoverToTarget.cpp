/*
 * Moves a node straight at a goal, one step per frame. MoveTo chooses the goal, either the live
 * target or a copy of its position, and clears the stopped flag. Update resolves that goal and
 * passes it to Step, which turns the rotating node first and then advances along that node's new
 * forward. A slow turn therefore bends the flight path instead of delaying it.
 */
#include "combat/movers/CombatMoverToTarget.h"

#include <algorithm>

#include "combat/CombatFields.h"
#include "combat/CombatTransformPointGetter.h"
#include "combat/movers/CombatBlockerMoverByRadius.h"
#include "combat/movers/CombatMoverMath.h"
#include "platform/engine/Time.h"

namespace CombatConstructionSystem {

void CombatMoverToTarget::Register(Engine::ComponentRegistry& registry) {
    BindFields(Fields<CombatMoverToTarget>(registry, "CombatMoverToTarget"));
}

void CombatMoverToTarget::Bind(CombatUnit* unit, CombatEntity* entity) {
    CombatMover::Bind(unit, entity);
    rotationSpeed.Initialize(this);
    moveSpeed.Initialize(this);
}

// Without a separate node to rotate, the moving node itself turns.
Engine::Transform* CombatMoverToTarget::RotatingNode() {
    return transformToRotate.Get() ? transformToRotate.Get() : MovingNode();
}

void CombatMoverToTarget::MoveTo(CombatTransformPointGetter* target) {
    if (!target) return;
    Engine::Transform* moving = movingTransform.Get();
    // Returns before any state changes, so a call made within 2 units on the ground leaves the
    // mover as it was.
    if (dontStartIfClostToTarget && moving && CombatMoverMath::FlatDistance(moving->position(), target->Point()) < 2) {
        return;
    }
    stopped = false;
    if (followTarget) {
        followed = target;
    } else {
        // Clears an earlier followed target, which Update would otherwise prefer over the fixed
        // point.
        followed.Reset();
        fixedPoint = target->Point();
    }
    if (hardSetPositionAndRotation && moving) {
        moving->SetPosition(fixedPoint);
        stopped = true;
    }
}

void CombatMoverToTarget::Update() {
    if (stopped) return;
    CombatTransformPointGetter* f = followed.Get();
    glm::vec3 target = f ? f->Point() : fixedPoint;
    Step(target, target);
}

void CombatMoverToTarget::Step(glm::vec3 turnToward, glm::vec3 destination) {
    Engine::Transform* moving = MovingNode();
    Engine::Transform* rotating = RotatingNode();
    const float dt = Engine::Time::deltaTime();
    glm::quat look = CombatMoverMath::LookRotation(turnToward - moving->position(), glm::vec3(0, 1, 0),
                                                   rotating->rotation());
    rotating->SetRotation(CombatMoverMath::RotateTowards(rotating->rotation(), look, rotationSpeed.Value() * dt));
    float dist = glm::distance(moving->position(), destination);
    // A negative maxDistance turns this off. With 20, a node 25 away jumps onto the destination
    // instead of stepping.
    if (maxDistance >= 0 && dist >= maxDistance) {
        moving->SetPosition(destination);
        return;
    }
    float step = moveSpeed.Value() * dt;
    // Taking the smaller value prevents overshoot: speed 8 at 0.02 s gives a step of 0.16, but a
    // node 0.1 away moves 0.1.
    glm::vec3 next = Clamp(moving->position() + rotating->forward() * std::min(dist, step));
    // Inside the stop radius the position is held, while the turn above still happens.
    if (targetInRadiusForStop == -1 || dist > targetInRadiusForStop) moving->SetPosition(next);
    if (dist < step) targetReachedEventExecution.Invoke(this, nullptr);
}

}  // namespace CombatConstructionSystem
