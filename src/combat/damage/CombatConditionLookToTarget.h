/*
 * Declares an execution that turns a facing test into a success or a lose event. The angle helper
 * is static and uses no component state, so it can be called without an instance.
 */
#pragma once
#include "combat/CombatConditionInfoInteger.h"
#include "combat/CombatExecution.h"
#include "combat/CombatTransformPointGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Whether a node faces a target within an angle (degrees, inclusive).
class CombatConditionLookToTarget : public CombatExecution {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // Optional: when unset, OnExecute measures from the component's own transform.
    Engine::Ref<Engine::Transform> me;
    Engine::Ref<CombatTransformPointGetter> target;
    CombatConditionInfoInteger combatConditionInfoInteger;

    static float AngleDegrees(glm::vec3 forward, glm::vec3 direction);

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem
