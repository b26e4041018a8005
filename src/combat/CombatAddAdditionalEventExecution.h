/*
 * Describes which executions go to which component's event; the records are configuration that
 * both OnExecute and OnReset read.
 */
#pragma once
#include <string>
#include <vector>

#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Adds executions to other components' events; stopping it removes them again.
class CombatAddAdditionalEventExecution : public CombatExecution {
public:
    // One target event with its additions: two records holding 2 and 3 executions lead to five add
    // calls.
    struct TargetExecutionComponent {
        std::string targetComponentID;
        std::string targetEventName;
        std::vector<Engine::Ref<CombatExecution>> executions;
    };
    std::vector<TargetExecutionComponent> targetComponents;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
    void OnReset() override;
};

}  // namespace CombatConstructionSystem
