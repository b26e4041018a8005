#pragma once
#include <string>

#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Puts another execution in place of one listed execution; stopping it restores the listed one.
class CombatReplaceEventExecutionExecution : public CombatExecution {
public:
    std::string targetComponentID;
    std::string targetEventName;
    std::string targetExecutionID;
    Engine::Ref<CombatExecution> replacementExecution;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
    void OnReset() override;
};

}  // namespace CombatConstructionSystem
