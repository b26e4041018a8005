#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatExecution.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// No body of its own: only its before/after events run.
class CombatEffectExecution : public CombatExecution {
public:
    Engine::Ref<CombatDamageableGetter> _damageableGetter;

    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace CombatConstructionSystem
