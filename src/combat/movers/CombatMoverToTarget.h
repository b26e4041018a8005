/*
 * Holds the settings and stopped flag of a straight-line mover, split so that derived movers can
 * reuse the movement. Update picks the points and the protected Step does the turning and moving,
 * which lets a subclass supply a separate heading and destination. The flag starts as true, so
 * Update is idle until a move is accepted.
 */
#pragma once
#include "combat/CombatEventExecution.h"
#include "combat/CombatFields.h"
#include "combat/CombatParameter.h"
#include "combat/movers/CombatMover.h"

namespace CombatConstructionSystem {

// Flies straight at a point (fixed at the start, or followed every frame).
class CombatMoverToTarget : public CombatMover {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // The template fields this block shares with the blocks built on it.
    template <class T>
    static CombatFields<T> BindFields(CombatFields<T> f) {
        // T is the concrete type being registered, so a derived mover gets the same keys under its
        // own name. The binder is returned to let callers chain further fields.
        CombatMover::BindFields(f);
        f.Ref("transformToRotate", &CombatMoverToTarget::transformToRotate)
            .Param("rotationSpeed", &CombatMoverToTarget::rotationSpeed)
            .Param("moveSpeed", &CombatMoverToTarget::moveSpeed)
            .Value("followTarget", &CombatMoverToTarget::followTarget)
            .Value("targetInRadiusForStop", &CombatMoverToTarget::targetInRadiusForStop)
            .Value("maxDistance", &CombatMoverToTarget::maxDistance)
            .Event("targetReachedEventExecution", &CombatMoverToTarget::targetReachedEventExecution)
            .Value("hardSetPositionAndRotation", &CombatMoverToTarget::hardSetPositionAndRotation)
            .Value("dontStartIfClostToTarget", &CombatMoverToTarget::dontStartIfClostToTarget);
        return f;
    }
    Engine::Ref<Engine::Transform> transformToRotate;
    CombatParameter rotationSpeed{"RotationSpeed", 10000};
    CombatParameter moveSpeed{"MoveSpeed", 8};
    // When false, the target's position is copied once in MoveTo; when true, it is read again on
    // each Update.
    bool followTarget = false;
    // Distance at which the node stops advancing; -1 lets it go all the way.
    float targetInRadiusForStop = -1;
    // Negative disables the jump in Step. With 0 each step becomes a jump, since no distance is
    // below 0.
    float maxDistance = -1;
    CombatEventExecution targetReachedEventExecution{"TargetReached"};
    bool hardSetPositionAndRotation = false;
    bool dontStartIfClostToTarget = false;

    void Bind(CombatUnit* unit, CombatEntity* entity) override;
    void MoveTo(CombatTransformPointGetter* target) override;
    void MoveByCorners(const std::vector<glm::vec3>&) override { RefuseCorners(); }
    void Stop() override { stopped = true; }
    bool IsStopped() const { return stopped; }
    void Update() override;

protected:
    // One frame: turn toward `turnToward`, measure and arrive at `destination`.
    void Step(glm::vec3 turnToward, glm::vec3 destination);
    Engine::Transform* RotatingNode();

    // Shared with derived movers, whose own Update must check it before calling Step.
    bool stopped = true;

private:
    Engine::Ref<CombatTransformPointGetter> followed;
    glm::vec3 fixedPoint{0};
};

}  // namespace CombatConstructionSystem
