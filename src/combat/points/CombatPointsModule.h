#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The template names and fields of the point blocks.
class CombatPointsModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace CombatConstructionSystem
