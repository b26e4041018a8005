/*
 * Flies a node through a list of points at a fixed height. MoveTo and MoveByCorners load the list,
 * and FrameStep then turns the node toward the current point, advances it along its forward and
 * checks for arrival. Arriving moves the index on or, at the last point, raises the reached event.
 * Loading a list clears the stopped flag and Stop sets it; arrival itself leaves it alone.
 */
#include "combat/movers/CombatMoverToTargetByPoints.h"

#include <algorithm>

#include "combat/CombatFields.h"
#include "combat/CombatTransformPointGetter.h"
#include "combat/movers/CombatBlockerMoverByRadius.h"
#include "combat/movers/CombatMoverMath.h"
#include "platform/engine/Time.h"

namespace CombatConstructionSystem {

void CombatMoverToTargetByPoints::Register(Engine::ComponentRegistry& registry) {
    // The base here is CombatMover, not CombatMoverToTarget, so rotation and speed fields have to
    // be bound separately.
    CombatMover::BindFields(Fields<CombatMoverToTargetByPoints>(registry, "CombatMoverToTargetByPoints"))
        .Ref("transformToRotate", &CombatMoverToTargetByPoints::transformToRotate)
        .Value("yPositionForFly", &CombatMoverToTargetByPoints::yPositionForFly)
        .Param("rotationSpeed", &CombatMoverToTargetByPoints::rotationSpeed)
        .Param("moveSpeed", &CombatMoverToTargetByPoints::moveSpeed)
        .Event("targetReachedEventExecution", &CombatMoverToTargetByPoints::targetReachedEventExecution)
        .Event("canceledMovedEventExecution", &CombatMoverToTargetByPoints::canceledMovedEventExecution)
        .Value("skipFirstPoint", &CombatMoverToTargetByPoints::skipFirstPoint)
        .Value("useTestLogicPoint", &CombatMoverToTargetByPoints::useTestLogicPoint);
}

void CombatMoverToTargetByPoints::Bind(CombatUnit* unit, CombatEntity* entity) {
    CombatMover::Bind(unit, entity);
    rotationSpeed.Initialize(this);
    moveSpeed.Initialize(this);
}

void CombatMoverToTargetByPoints::MoveTo(CombatTransformPointGetter* target) {
    // Starts like a move by one corner, the rule the other clients follow for a synchronised move.
    if (target) MoveByCorners({target->Point()});
}

void CombatMoverToTargetByPoints::MoveByCorners(const std::vector<glm::vec3>& corners) {
    points = corners;
    // For A, B, C the flight starts at B. A single point is kept, so skipping can't leave the list
    // without a goal.
    index = skipFirstPoint && points.size() >= 2 ? 1 : 0;
    stopped = false;
    // Takes the first step at once instead of waiting for the next Update.
    FrameStep();
}

void CombatMoverToTargetByPoints::FrameStep() {
    if (stopped) return;
    // An empty list counts as arrived. Returning here also keeps the unsigned size() - 1 below
    // from wrapping around.
    if (points.empty()) {
        targetReachedEventExecution.Invoke(this, nullptr);
        return;
    }
    index = std::min(index, points.size() - 1);
    // The point's own height is ignored: (3, 7, 4) becomes (3, 0.65, 4) with the default setting.
    glm::vec3 target(points[index].x, yPositionForFly, points[index].z);
    Engine::Transform* moving = MovingNode();
    Engine::Transform* rotating = transformToRotate.Get() ? transformToRotate.Get() : moving;
    const float dt = Engine::Time::deltaTime();
    glm::quat look = CombatMoverMath::LookRotation(target - moving->position(), glm::vec3(0, 1, 0), rotating->rotation());
    rotating->SetRotation(CombatMoverMath::RotateTowards(rotating->rotation(), look, rotationSpeed.Value() * dt));
    float dist = glm::distance(moving->position(), target);
    float step = moveSpeed.Value() * dt;
    // With a step of 0.16, a node 0.5 away has arrived under the radius test but not under the
    // step test.
    bool reached = useTestLogicPoint ? dist < 1 : dist < step;
    // Covers exactly the remaining distance, whether that shortens the step or lengthens it.
    if (reached) step = dist;
    moving->SetPosition(moving->position() + rotating->forward() * step);
    if (!reached) return;
    // At most one point is consumed per step, even when the next one is also close.
    if (index + 1 < points.size()) {
        ++index;
    } else {
        targetReachedEventExecution.Invoke(this, nullptr);
    }
}

}  // namespace CombatConstructionSystem
