#pragma once
#include <functional>

namespace CombatConstructionSystem {
class IDamageDealer;
}
namespace Engine {
class GameObject;
}
namespace Particles {
class ParticleSystem;
}

namespace Quillory::Abilities {

// The abilities' particles and objects shown on their owner follow the owner's visibility (dead,
// hidden in grass) through the character visuals' handlers; without them they simply play and show.
class AbilityVisibility {
public:
    struct Statics {
        std::function<bool(Particles::ParticleSystem&, CombatConstructionSystem::IDamageDealer* owner)> bindParticle;
        std::function<bool(Particles::ParticleSystem&)> stopParticle;
        std::function<bool(Engine::GameObject&, CombatConstructionSystem::IDamageDealer* owner)> bindObject;
        std::function<bool(Engine::GameObject&)> hideObject;
    };
    static Statics& S();

    // Looping systems play while the owner may be seen; a one-shot plays unless the owner is hidden.
    static void Play(Particles::ParticleSystem* particle, CombatConstructionSystem::IDamageDealer* owner);
    // Stops and clears, and the system no longer follows its owner.
    static void Stop(Particles::ParticleSystem* particle);
    static void Show(Engine::GameObject* object, CombatConstructionSystem::IDamageDealer* owner);
    static void Hide(Engine::GameObject* object);
};

}  // namespace Quillory::Abilities
