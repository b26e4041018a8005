#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The template names and fields of the damage blocks: damage, damageable getters and lists,
// collision, targets.
class CombatDamageModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace CombatConstructionSystem
