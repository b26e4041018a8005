#pragma once
#include <cstdint>

#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

enum class TapticForce : int32_t { Light = 1, Medium = 2, Heavy = 3 };

// A phone vibration for the local player only.
class CombatTapticExecution : public CombatExecution {
public:
    TapticForce tapticForce = TapticForce::Medium;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override;
};

}  // namespace CombatConstructionSystem
