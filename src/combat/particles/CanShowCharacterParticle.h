#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace Particles {
class ParticleSystem;
}

namespace CombatConstructionSystem {

class CombatUnit;

// Decides which particle system a character effect plays and shows it for a unit; the character
// visuals derive their checkers from it. The plain checker plays its one system for any unit.
class CanShowCharacterParticle : public Engine::Behaviour {
public:
    Engine::Ref<Particles::ParticleSystem> particleSystem;

    virtual Particles::ParticleSystem* System() const { return particleSystem.Get(); }
    virtual void Show(CombatUnit* viewer);
    virtual void Hide();

    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace CombatConstructionSystem
