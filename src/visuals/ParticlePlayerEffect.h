#pragma once
#include "match/player/companions/BasePlayerEffect.h"
#include "platform/engine/Ref.h"

namespace Particles {
class ParticleSystem;
}

namespace Quillory {

namespace CharacterVisualManager {
class CanShowPlayerParticle;
}

// A player effect made of particles: bound to its owner's visibility when it has a character
// particle, else played directly.
class ParticlePlayerEffect : public Match::BasePlayerEffect {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Particles::ParticleSystem> particles;
    Engine::Ref<CharacterVisualManager::CanShowPlayerParticle> characterParticle;
    bool overridePlayTimeByParticleDuration = true;

    void Awake() override;
    void Play() override;
    void Stop() override;
};

}  // namespace Quillory
