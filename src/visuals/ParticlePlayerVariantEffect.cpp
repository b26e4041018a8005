/*
 * Plays one of two particle containers, chosen by whether the effect's owner is on the local team.
 * Play settles the side, takes playTime from that side's particle system, and only then switches
 * objects on and starts the particles. The owner has to be set in entity before Play, as
 * PlayerEffectsShower does; without one the enemy look is played.
 */
#include "visuals/ParticlePlayerVariantEffect.h"

#include "core/settings/Defs.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "visuals/ParticlePlayerEffectContainer.h"

namespace Quillory {

void ParticlePlayerVariantEffect::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ParticlePlayerVariantEffect>("ParticlePlayerVariantEffect")
        .Field("playTime", static_cast<float ParticlePlayerVariantEffect::*>(&ParticlePlayerVariantEffect::playTime))
        .Field("overridePlayTimeByParticleDuration", &ParticlePlayerVariantEffect::overridePlayTimeByParticleDuration)
        .Reference("teammateContainer", &ParticlePlayerVariantEffect::teammateContainer)
        .Reference("enemyContainer", &ParticlePlayerVariantEffect::enemyContainer);
}

void ParticlePlayerVariantEffect::Play() {
    Match::PlayerBaseEntity* owner = entity.Get();
    if (!owner) {
        overridePlayTimeByParticleDuration = false;
        if (Core::Defs::IsVerboseLogging) Engine::Debug::LogError("Error check container, fix me!", this);
    }
    const bool teammate = owner && owner->IsLocalTeam();
    ParticlePlayerEffectContainer* shown = teammate ? teammateContainer.Get() : enemyContainer.Get();
    // Callers that read playTime after Play, such as PlayerEffectsShower::ShowTimed, get the
    // length of the side really shown.
    if (overridePlayTimeByParticleDuration && shown && shown->particles) playTime = shown->particles->main.duration;
    auto* mate = teammateContainer.Get();
    auto* enemy = enemyContainer.Get();
    // Both sides go off first, so a look left on by an earlier Play for the other side does not
    // stay visible.
    if ((mate && mate->gameObject()->activeSelf()) || (enemy && enemy->gameObject()->activeSelf())) {
        if (mate) mate->gameObject()->SetActive(false);
        if (enemy) enemy->gameObject()->SetActive(false);
    }
    if (shown) {
        shown->gameObject()->SetActive(true);
        if (shown->particles) shown->particles->Play(true);
    }
}

void ParticlePlayerVariantEffect::Stop() {
    // Both are stopped because the side last shown is not remembered.
    for (auto* c : {teammateContainer.Get(), enemyContainer.Get()})
        if (c && c->particles) c->particles->Stop(true);
}

}  // namespace Quillory
