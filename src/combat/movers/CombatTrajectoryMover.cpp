/*
 * Carries a node along a ground line planned at launch, with height and sideways offsets taken
 * from curves. MoveTo fixes the start, heading, length and speed of the flight. Update advances
 * the travelled distance, rebuilds the position from the start point and raises the passed event
 * when the planned length is used up. Stop either freezes the flight or shortens the plan, and
 * GetCombatParameterValue reports the flight's distances by name.
 */
#include "combat/movers/CombatTrajectoryMover.h"

#include <algorithm>
#include <cmath>

#include "combat/CombatFields.h"
#include "combat/CombatTransformPointGetter.h"
#include "combat/movers/CombatBlockerMoverByRadius.h"
#include "combat/movers/CombatMoverMath.h"
#include "platform/engine/Time.h"

namespace CombatConstructionSystem {

void CombatTrajectoryMover::Register(Engine::ComponentRegistry& registry) {
    CombatMover::BindFields(Fields<CombatTrajectoryMover>(registry, "CombatTrajectoryMover"))
        .Value("trajectoryCurveY", &CombatTrajectoryMover::trajectoryCurveY)
        .Value("modifCurveYByDistance", &CombatTrajectoryMover::modifCurveYByDistance)
        .Value("trajectoryCurveX", &CombatTrajectoryMover::trajectoryCurveX)
        .Value("useTrajectoryCurveX", &CombatTrajectoryMover::useTrajectoryCurveX)
        .Value("useSpeedCurve", &CombatTrajectoryMover::useSpeedCurve)
        .Value("speedCurve", &CombatTrajectoryMover::speedCurve)
        .Ref("objectToRotateRelativeDirection", &CombatTrajectoryMover::objectToRotateRelativeDirection)
        .Value("rotateRelativeDirectionSpeed", &CombatTrajectoryMover::rotateRelativeDirectionSpeed)
        .Enum("moveType", &CombatTrajectoryMover::moveType, {0, 1})
        .Value("velocity", &CombatTrajectoryMover::velocity)
        .Value("minTargetDistance", &CombatTrajectoryMover::minTargetDistance)
        .Value("maxDistance", &CombatTrajectoryMover::maxDistance)
        .Param("velocityParam", &CombatTrajectoryMover::velocityParam)
        .Value("useVelocityMinMax", &CombatTrajectoryMover::useVelocityMinMax)
        .Param("minVelocityParam", &CombatTrajectoryMover::minVelocityParam)
        .Param("maxVelocityParam", &CombatTrajectoryMover::maxVelocityParam)
        .Param("timeParam", &CombatTrajectoryMover::timeParam)
        .Param("minDistanceParam", &CombatTrajectoryMover::minDistanceParam)
        .Param("maxDistanceParam", &CombatTrajectoryMover::maxDistanceParam)
        .Event("distancePassedEventExecution", &CombatTrajectoryMover::distancePassedEventExecution)
        .Value("changeResetLogic", &CombatTrajectoryMover::changeResetLogic);
}

void CombatTrajectoryMover::Bind(CombatUnit* unit, CombatEntity* entity) {
    CombatMover::Bind(unit, entity);
    // A newly added CombatParameter member has to join this list as well, or Bind leaves it
    // uninitialized.
    for (CombatParameter* p : {&velocityParam, &minVelocityParam, &maxVelocityParam, &timeParam, &minDistanceParam,
                               &maxDistanceParam}) {
        p->Initialize(this);
    }
}

// Picks the node once, in the order moving transform, point getter's node, own transform. Later
// changes to those references have no effect while the cached node still resolves.
Engine::Transform* CombatTrajectoryMover::TrajectoryNode() {
    if (Engine::Transform* t = cachedMoving.Get()) return t;
    if (movingTransform.Get()) {
        cachedMoving = movingTransform.Get();
    } else if (CombatTransformPointGetter* g = movingTransformPointGetter.Get(); g && g->PointNode()) {
        cachedMoving = g->PointNode();
    } else {
        cachedMoving = transform();
    }
    return cachedMoving.Get();
}

void CombatTrajectoryMover::MoveTo(CombatTransformPointGetter* target) {
    moving = true;
    stopped = false;
    eventRaised = false;
    Engine::Transform* node = TrajectoryNode();
    start = node->position();
    // Without a target the ground direction is zero, so the planned length comes from the minimum
    // distance alone.
    glm::vec3 to = target ? target->Point() : start;
    // Height is dropped: a target offset by (3, 10, 4) is 5 away, and its height is not aimed at.
    glm::vec3 flat(to.x - start.x, 0, to.z - start.z);
    // A zero ground direction keeps the node's heading (its forward flattened).
    node->SetRotation(CombatMoverMath::LookRotation(flat, glm::vec3(0, 1, 0), node->rotation()));
    // Read after the rotation is set, because Update uses these axes unchanged for the whole
    // flight.
    forward = node->forward();
    right = node->right();
    planned = glm::length(flat);
    // The maximum is applied last and wins a conflict; a limit of 0 or less is off. With 7 and 15,
    // a target 4 away plans 7 and one 20 away plans 15.
    if (MinDistance() > 0) planned = std::max(planned, MinDistance());
    if (MaxDistance() > 0) planned = std::min(planned, MaxDistance());
    float c = Velocity();
    // Uses the limited length: 10 units in 2 seconds gives 5 per second.
    if (moveType == TrajectoryMoveType::ByTime) c = planned / timeParam.Value();
    // Also applies to a time-based speed, so the flight may then take longer or shorter than
    // timeParam. std::clamp requires the minimum not to exceed the maximum.
    if (useVelocityMinMax) c = std::clamp(c, minVelocityParam.Value(), maxVelocityParam.Value());
    speed = glm::length(CombatMoverMath::ScaleForWorldAspect(forward * c));
    travelled = 0;
    // With nothing to fly, the event is raised here, since Update returns early for a stopped
    // mover.
    if (planned <= 0) {
        distancePassedEventExecution.Invoke(this, nullptr);
        moving = false;
        stopped = true;
        eventRaised = true;
    }
}

void CombatTrajectoryMover::Update() {
    if (!moving || stopped) return;
    const float dt = Engine::Time::deltaTime();
    // A stop at the start leaves nothing planned: the fractions count as the end.
    auto fraction = [this] { return planned > 0 ? travelled / planned : 1.0f; };
    // The speed curve is sampled before the advance and the position curves after it. With 10
    // planned, 4 travelled, speed 5, a curve value of 1 and 0.02 s, it reads 0.4, then they read
    // 0.41.
    float f = useSpeedCurve ? speedCurve.Evaluate(fraction()) : 1;
    travelled += speed * dt * f;
    float t = fraction();
    // Built from the start point rather than the last position, so curve offsets don't add up over
    // frames.
    glm::vec3 p = start + forward * travelled;
    if (useTrajectoryCurveX) p += right * trajectoryCurveX.Evaluate(t);
    float h = trajectoryCurveY.Evaluate(t);
    // Negative heights are left unscaled. A height of 0.5 over 10 planned units with factor 0.2
    // becomes 1.
    if (modifCurveYByDistance > 0 && h > 0) {
        h *= (moveType == TrajectoryMoveType::ByTime ? MaxDistance() : planned) * modifCurveYByDistance;
    }
    glm::vec3 next(p.x, start.y + h, p.z);
    Engine::Transform* node = TrajectoryNode();
    // Also reached after a Stop that shortened the plan, so such a flight ends through the same
    // event.
    if (travelled >= planned) {
        if (!eventRaised) distancePassedEventExecution.Invoke(this, nullptr);
        moving = false;
        eventRaised = true;
    } else if (Engine::Transform* r = objectToRotateRelativeDirection.Get()) {
        // The direction runs from the current position to the next, so it has to be computed
        // before the node is moved below.
        glm::quat look = CombatMoverMath::LookRotation(next - node->position(), glm::vec3(0, 1, 0), r->rotation());
        r->SetRotation(CombatMoverMath::RotateTowards(r->rotation(), look, rotateRelativeDirectionSpeed * dt));
    }
    node->SetPosition(next);
}

void CombatTrajectoryMover::Stop() {
    if (changeResetLogic) {
        // Makes the next Update of a running flight treat it as complete, where the other branch
        // halts without the event.
        planned = travelled;
    } else {
        stopped = true;
    }
}

bool CombatTrajectoryMover::GetCombatParameterValue(const std::string& name, float& value) {
    Engine::Transform* node = TrajectoryNode();
    // Straight-line distance from the launch point to the node now, height included, so it can
    // differ from travelled.
    float d = glm::distance(start, node->position());
    if (name == "Distance") {
        value = d;
    } else if (name == "StartDistanceToTarget") {
        value = planned;
    } else if (name == "DistancePercentByMaxDistance") {
        value = d / MaxDistance();
    } else if (name == "ValueDamageByMaxDistanceDistance") {
        // Falls from 1 at the start to 0 halfway and rises again: with a maximum of 15, distances
        // 0, 7.5 and 15 give 1, 0 and 1.
        value = std::abs(1 - 2 * d / MaxDistance());
    } else {
        // The false result distinguishes an unknown name from a real value of 0.
        value = 0;
        return false;
    }
    return true;
}

}  // namespace CombatConstructionSystem
