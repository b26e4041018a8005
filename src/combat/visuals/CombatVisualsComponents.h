#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The template names and fields of the team visuals, renderer getters and line blocks.
class CombatVisualsComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace CombatConstructionSystem
