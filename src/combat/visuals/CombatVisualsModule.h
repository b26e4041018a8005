#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The template names and fields of the team visuals, renderer getters and line blocks.
class CombatVisualsModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace CombatConstructionSystem
