/*
 * Feeds the active state of a handler's object into an integer condition, which reports the
 * outcome on behalf of this execution.
 */
#pragma once
#include "combat/CombatConditionInfoInteger.h"
#include "combat/CombatExecution.h"
#include "combat/visibility/CombatVisibleObjectHandlerExecution.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Compares a handler execution's object state (1 active, 0 not) with the condition's value.
class CombatConditionCheckVisibleObject : public CombatExecution {
public:
    Engine::Ref<CombatVisibleObjectHandlerExecution> combatVisibleObjectHandlerExecution;
    CombatConditionInfoInteger condition;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override {
        // Without a handler nothing is reported, neither success nor failure.
        if (auto* h = combatVisibleObjectHandlerExecution.Get()) condition.Report(this, h->IsObjectActive());
    }
};

}  // namespace CombatConstructionSystem
