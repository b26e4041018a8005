/*
 * Keeps the point list, the current index and the stopped flag that a multi-point flight carries
 * between frames. Update and the loading of a new list share one private step, so both follow the
 * same arrival rules.
 */
#pragma once
#include "combat/CombatEventExecution.h"
#include "combat/CombatParameter.h"
#include "combat/movers/CombatMover.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Flies through a list of points at a fixed height, one after the other.
class CombatMoverToTargetByPoints : public CombatMover {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::Transform> transformToRotate;
    // Replaces the y of each point in the list.
    float yPositionForFly = 0.65f;
    CombatParameter rotationSpeed{"RotationSpeed", 10000};
    CombatParameter moveSpeed{"MoveSpeed", 8};
    CombatEventExecution targetReachedEventExecution{"TargetReached"};
    CombatEventExecution canceledMovedEventExecution{"CanceledMovedEvent"};
    bool skipFirstPoint = false;
    // Chooses a fixed arrival radius of 1 over the length of the current frame's step.
    bool useTestLogicPoint = false;

    void Bind(CombatUnit* unit, CombatEntity* entity) override;
    void MoveTo(CombatTransformPointGetter* target) override;
    void MoveByCorners(const std::vector<glm::vec3>& corners) override;
    // Keeps the points and index; loading a new list is what restarts the flight.
    void Stop() override { stopped = true; }
    bool IsStopped() const { return stopped; }
    size_t Index() const { return index; }
    void Update() override { FrameStep(); }

private:
    void FrameStep();

    bool stopped = true;
    std::vector<glm::vec3> points;
    // Stays below points.size() while the list is not empty.
    size_t index = 0;
};

}  // namespace CombatConstructionSystem
