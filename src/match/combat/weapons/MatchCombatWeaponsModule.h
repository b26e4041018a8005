#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The template names and fields of the weapon and ammunition bridges.
class MatchCombatWeaponsModule {
  public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace CombatConstructionSystem
