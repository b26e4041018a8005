#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The template names and fields of the particle blocks.
class CombatParticlesComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace CombatConstructionSystem
