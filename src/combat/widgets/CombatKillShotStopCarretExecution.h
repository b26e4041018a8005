#pragma once
#include "combat/CombatExecution.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

class CombatKillShotBarExecution;

// Holds the kill-shot caret still for the bar's stop time.
class CombatKillShotStopCarretExecution : public CombatExecution {
public:
    Engine::Ref<CombatKillShotBarExecution> _barExecution;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem
