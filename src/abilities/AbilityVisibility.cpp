/*
 * Offers each play, stop, show or hide to a handler in the world's statics, and acts on the
 * particle or object directly when no handler is set or it returns false. Null targets are
 * ignored.
 */
#include "abilities/AbilityVisibility.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/particles/ParticleSystem.h"

namespace Quillory::Abilities {

AbilityVisibility::Statics& AbilityVisibility::S() { return Engine::World::Current().Statics<AbilityVisibility>(); }

void AbilityVisibility::Play(Particles::ParticleSystem* particle, CombatConstructionSystem::IDamageDealer* owner) {
    if (!particle) return;
    const auto& bind = S().bindParticle;
    // A true result means the handler has taken charge of the particle, so calling Play as well
    // would override its decision. The handler is tested first because calling an empty
    // std::function throws.
    if (bind && bind(*particle, owner)) return;
    particle->Play();
}

void AbilityVisibility::Stop(Particles::ParticleSystem* particle) {
    if (!particle) return;
    const auto& stop = S().stopParticle;
    if (stop && stop(*particle)) return;
    particle->Stop(true, Particles::ParticleSystemStopBehavior::StopEmittingAndClear);
}

void AbilityVisibility::Show(Engine::GameObject* object, CombatConstructionSystem::IDamageDealer* owner) {
    if (!object) return;
    const auto& bind = S().bindObject;
    if (bind && bind(*object, owner)) return;
    object->SetActive(true);
}

void AbilityVisibility::Hide(Engine::GameObject* object) {
    if (!object) return;
    const auto& hide = S().hideObject;
    if (hide && hide(*object)) return;
    object->SetActive(false);
}

}  // namespace Quillory::Abilities
