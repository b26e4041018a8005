#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The template names and fields of the point blocks.
class CombatPointsComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace CombatConstructionSystem
