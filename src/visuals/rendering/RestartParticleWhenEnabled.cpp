/*
 * Restarts a particle system on every enabling, using the assigned one or else the one on its own
 * object.
 */
#include "visuals/rendering/RestartParticleWhenEnabled.h"

#include "platform/engine/ComponentRegistry.h"

namespace Quillory {

void RestartParticleWhenEnabled::Register(Engine::ComponentRegistry& registry) {
    registry.Register<RestartParticleWhenEnabled>("RestartParticleWhenEnabled")
        .Reference("particleSystem", &RestartParticleWhenEnabled::particleSystem);
}

void RestartParticleWhenEnabled::OnEnable() {
    // The lookup is tried only on the first enabling; looked_ is set even when nothing was found.
    if (!particleSystem && !looked_) particleSystem = GetComponent<Particles::ParticleSystem>();
    looked_ = true;
    if (Particles::ParticleSystem* ps = particleSystem.Get()) {
        ps->Stop();
        ps->Play();
    }
}

}  // namespace Quillory
