/*
 * Holds the tuning values and flight state of a drone mover. MoveTo and Stop switch the flight on
 * and off, Update advances it, and other blocks can read, set, brake or take its velocity.
 */
#pragma once
#include "combat/CombatEventExecution.h"
#include "combat/movers/CombatMover.h"
#include "platform/engine/Routine.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Flies at a fixed height toward a target node with inertia, braking inside a radius.
class CombatDroneMover : public CombatMover {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::Transform> rotateMain;
    float radiusBlockFlyInTarget = 0;
    // Seconds to wait before flying; -1 skips the wait.
    float delayTime = -1;
    float speedUpTime = 1;
    float speedRotationUpTime = 1;
    float maxSpeed = 0;
    bool needSimulateFly = true;
    bool startDronyFlyLevel = false;
    // World height, not height above the terrain: it is written straight into the node's y.
    float flyLevelDrone = 2;
    bool flyStabilizationNearTarget = false;
    // Fraction of the velocity lost per second inside the radius, used when
    // flyStabilizationNearTarget is on.
    float resistanceSpeed = 0.5f;
    Engine::Ref<Engine::Transform> startPosition;
    std::vector<Engine::Ref<CombatDroneMover>> _combatDroneMovers;
    CombatEventExecution OnReachedTheRadiusTarget{"OnReachedTheRadiusTarget"};
    CombatEventExecution OnMoveToTarget{"OnMoveToTarget"};

    void MoveTo(CombatTransformPointGetter* target) override;
    // Corner paths are ignored, so a mover execution's ExecuteDirect does not move a drone.
    void MoveByCorners(const std::vector<glm::vec3>&) override {}
    // Leaves the velocity in place, where another drone can still take it.
    void Stop() override { started = false; }
    glm::vec3 DirectionSpeed() const { return velocity; }
    void SetDirectionSpeed(glm::vec3 v) { velocity = v; }
    void Drop(float fraction);
    glm::vec3 TakeVelocity();
    bool IsStarted() const { return started; }
    bool InRadius() const { return inRadius; }
    float Elapsed() const { return elapsed; }
    void Update() override;

private:
    Engine::Routine StartAfterDelay();
    void Turn(Engine::Transform* moving, Engine::Transform* target, float dt);

    Engine::Ref<Engine::Transform> targetNode;
    glm::vec3 velocity{0};
    bool started = false;
    // Ramp time shared by acceleration and turning; it advances only in frames that move the
    // drone.
    float elapsed = 0;
    bool inRadius = false;
    Engine::RoutineHandle delayRoutine;
};

}  // namespace CombatConstructionSystem
