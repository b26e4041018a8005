/*
 * Gives back a stored flag, for places that need a bool getter but no real question.
 */
#pragma once
#include "combat/CombatBoolGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// A fixed answer.
class CombatConstBoolGetter : public CombatBoolGetter {
public:
    bool Value = false;

    static void Register(Engine::ComponentRegistry& registry);

    bool Get() override { return Value; }
};

}  // namespace CombatConstructionSystem
