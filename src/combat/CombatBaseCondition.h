#pragma once
#include <cstdint>

#include "combat/CombatBoolGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

enum class ConditionModificator : int32_t { Straight = 0, Not = 1 };

// Wraps a bool getter. The base answers the getter's value as it is; subclasses that honour
// notModificator say so.
class CombatBaseCondition : public CombatComponent {
public:
    ConditionModificator notModificator = ConditionModificator::Straight;
    Engine::Ref<CombatBoolGetter> boolGetter;

    static void Register(Engine::ComponentRegistry& registry);

    virtual bool Check() {
        CombatBoolGetter* g = boolGetter.Get();
        return g ? g->Get() : false;
    }
};

}  // namespace CombatConstructionSystem
