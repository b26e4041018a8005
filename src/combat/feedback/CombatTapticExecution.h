#pragma once
#include "combat/CombatExecution.h"
#include "combat/TapticForce.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// A phone vibration for the local player only.
class CombatTapticExecution : public CombatExecution {
public:
    TapticForce tapticForce = TapticForce::Medium;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem
