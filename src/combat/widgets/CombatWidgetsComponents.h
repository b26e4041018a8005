#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The template names and fields of the above-head marks and progress bars.
class CombatWidgetsComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace CombatConstructionSystem
