/*
 * Measures how far a point lies from a remembered anchor and fires one of two events per check.
 * Bind prepares the step parameter, OnExecute compares and updates the anchor kept between calls,
 * and OnReset drops it.
 */
#pragma once
#include "combat/CombatExecution.h"
#include "combat/CombatParameter.h"
#include "combat/CombatTransformPointGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Succeeds each time the point has moved more than a step from its anchor, and re-anchors.
class CombatCheckDistanceStepExecution : public CombatExecution {
public:
    Engine::Ref<CombatTransformPointGetter> checkPointGetter;
    CombatParameter stepDistance{"StepDistance", 2};
    CombatEventExecution checkSuccessEventExecution{"CheckSuccess"};
    CombatEventExecution checkFailEventExecution{"CheckFail"};

    static void Register(Engine::ComponentRegistry& registry);

    void Bind(CombatUnit* unit, CombatEntity* entity) override {
        CombatExecution::Bind(unit, entity);
        stepDistance.Initialize(this);
    }

protected:
    void OnExecute() override {
        if (!checkPointGetter) return SubLogger().Log("Link not setted for checkPointGetter");
        const glm::vec3 p = checkPointGetter->Point();
        // The first execute after a reset anchors at the current point, so the distance is 0 and
        // the check fails.
        if (!hasAnchor) {
            anchor = p;
            hasAnchor = true;
        }
        const float step = stepDistance.Value();
        // Squared lengths save a square root: with a step of 2, a move of 3 gives 9 > 4 and
        // succeeds, while a move of exactly 2 gives 4 > 4 and fails.
        if (glm::dot(p - anchor, p - anchor) > step * step) {
            // Anchored before the event, so a handler that executes this block again measures from
            // the new point.
            anchor = p;
            checkSuccessEventExecution.Invoke(this, nullptr);
        } else {
            checkFailEventExecution.Invoke(this, nullptr);
        }
    }
    void OnReset() override { hasAnchor = false; }

private:
    glm::vec3 anchor{0};
    bool hasAnchor = false;
};

}  // namespace CombatConstructionSystem
