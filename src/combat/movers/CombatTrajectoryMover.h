/*
 * Declares the curves, settings and flight state of a projectile mover. Velocity and the two
 * distance limits each have a plain field and a parameter, and private getters choose between
 * them. MoveTo writes the flight state, which Update then advances from frame to frame.
 */
#pragma once
#include "combat/CombatEventExecution.h"
#include "combat/CombatParameter.h"
#include "combat/ICombatParametersHolder.h"
#include "combat/movers/CombatMover.h"
#include "platform/curves/AnimationCurve.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// BySpeed flies at the configured velocity; ByTime derives the velocity from the planned length
// and timeParam. The numbers are the values bound for the template field.
enum class TrajectoryMoveType : int32_t { BySpeed = 0, ByTime = 1 };

// Carries a projectile along a planned ground line with height, sideways and speed curves.
class CombatTrajectoryMover : public CombatMover, public ICombatParametersHolder {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // Height above the launch point, sampled by the fraction of the planned length flown.
    Curves::AnimationCurve trajectoryCurveY;
    // At 0 or below, the curve's value is used directly as height.
    float modifCurveYByDistance = 0;
    Curves::AnimationCurve trajectoryCurveX;
    bool useTrajectoryCurveX = false;
    bool useSpeedCurve = false;
    Curves::AnimationCurve speedCurve;
    Engine::Ref<Engine::Transform> objectToRotateRelativeDirection;
    float rotateRelativeDirectionSpeed = 180;
    TrajectoryMoveType moveType = TrajectoryMoveType::BySpeed;
    // A negative value defers to velocityParam; 0 counts as set.
    float velocity = -1;
    float minTargetDistance = -1;
    // Negative defers to the parameter, while 0 overrides it and removes the limit in MoveTo.
    float maxDistance = -1;
    CombatParameter velocityParam{"Velocity", 5};
    bool useVelocityMinMax = false;
    CombatParameter minVelocityParam{"MinVelocity", -1};
    CombatParameter maxVelocityParam{"MaxVelocity", -1};
    CombatParameter timeParam{"Time", -1};
    CombatParameter minDistanceParam{"MinDistance", 7};
    CombatParameter maxDistanceParam{"MaxDistance", 15};
    CombatEventExecution distancePassedEventExecution{"DistancePassed"};
    // Lets Stop finish the flight through the passed event instead of freezing it in place.
    bool changeResetLogic = false;

    void Bind(CombatUnit* unit, CombatEntity* entity) override;
    void MoveTo(CombatTransformPointGetter* target) override;
    void MoveByCorners(const std::vector<glm::vec3>&) override { RefuseCorners(); }
    void Stop() override;
    bool GetCombatParameterValue(const std::string& name, float& value) override;
    void Update() override;

    bool IsMoving() const { return moving; }
    float PlannedDistance() const { return planned; }
    // The speed fixed at launch, before the speed curve's factor.
    float SpeedPerSecond() const { return speed; }

private:
    float Velocity() const { return velocity >= 0 ? velocity : velocityParam.Value(); }
    float MinDistance() const { return minTargetDistance >= 0 ? minTargetDistance : minDistanceParam.Value(); }
    float MaxDistance() const { return maxDistance >= 0 ? maxDistance : maxDistanceParam.Value(); }
    Engine::Transform* TrajectoryNode();

    glm::vec3 start{0};
    float speed = 0;
    float travelled = 0;
    // Set by MoveTo and possibly cut down to travelled by Stop.
    float planned = 0;
    glm::vec3 right{1, 0, 0};
    glm::vec3 forward{0, 0, 1};
    bool moving = false;
    // May start as false because moving is false too, which keeps Update idle until a launch.
    bool stopped = false;
    bool eventRaised = false;
};

}  // namespace CombatConstructionSystem
