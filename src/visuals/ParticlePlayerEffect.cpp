/*
 * Plays and stops a player effect through one of two routes: a character particle bound to the
 * entity, or a plain particle system. The character particle comes first in both Play and Stop.
 */
#include "visuals/ParticlePlayerEffect.h"

#include "core/settings/Defs.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "visuals/CanShowPlayerParticle.h"

namespace Quillory {

void ParticlePlayerEffect::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ParticlePlayerEffect>("ParticlePlayerEffect")
        .Field("playTime", static_cast<float ParticlePlayerEffect::*>(&ParticlePlayerEffect::playTime))
        .Reference("particles", &ParticlePlayerEffect::particles)
        .Reference("characterParticle", &ParticlePlayerEffect::characterParticle)
        .Field("overridePlayTimeByParticleDuration", &ParticlePlayerEffect::overridePlayTimeByParticleDuration);
}

void ParticlePlayerEffect::Awake() {
    // With the override on, a particle duration of 2.5 replaces a configured playTime of 1.
    // Without particles the configured value stays.
    if (overridePlayTimeByParticleDuration && particles) playTime = particles->main.duration;
}

void ParticlePlayerEffect::Play() {
    // Binding needs an entity, so without one Play falls back to the plain particles.
    if (characterParticle && entity) {
        characterParticle->Bind(entity.Get());
    } else if (particles) {
        particles->Play(true);
    } else if (Core::Defs::IsVerboseLogging) {
        Engine::Debug::LogError("Don't found effect " + gameObject()->name(), this);
    }
}

void ParticlePlayerEffect::Stop() {
    if (characterParticle) {
        characterParticle->Unbind();
    } else if (particles) {
        particles->Stop(true);
    } else if (Core::Defs::IsVerboseLogging) {
        Engine::Debug::LogError("Don't found effect " + gameObject()->name(), this);
    }
}

}  // namespace Quillory
