#pragma once
#include "combat/CombatBaseCondition.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The bool getter's value, inverted by the not-modifier.
class CombatConditionUnitIsShooting : public CombatBaseCondition {
  public:
    bool Check() override {
        const bool v = CombatBaseCondition::Check();
        return notModificator == ConditionModificator::Not ? !v : v;
    }

    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace CombatConstructionSystem
