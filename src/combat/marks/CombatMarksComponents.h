#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The template names and fields of the effect-mark blocks.
class CombatMarksComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace CombatConstructionSystem
