/*
 * Schedules an object's return to its pool, using the main particle system's duration when no
 * positive duration is configured.
 */
#include "visuals/ParticlePoolAutoReturn.h"

#include "core/pools/PoolItemDealer.h"
#include "core/pools/PoolManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/particles/ParticleSystem.h"

namespace Quillory {

void ParticlePoolAutoReturn::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ParticlePoolAutoReturn>("ParticlePoolAutoReturn")
        .Field("duration", static_cast<float ParticlePoolAutoReturn::*>(&ParticlePoolAutoReturn::duration))
        .Reference("mainParticle", &ParticlePoolAutoReturn::mainParticle);
}

void ParticlePoolAutoReturn::Schedule(const Core::PoolItemDealer& dealer) {
    // A set duration wins; with 0 and a particle system lasting 2 seconds, the return is scheduled
    // for 2 seconds.
    if (duration > 0 || !mainParticle) {
        PoolAutoReturn::Schedule(dealer);
        return;
    }
    // This path bypasses the base Schedule, so it calls Cancel and Keep itself before it sets a
    // new pending_.
    Cancel();
    Keep(dealer);
    Core::PoolManager* m = Core::PoolManager::Instance();
    if (!m) {
        Engine::Debug::LogError("[PoolManager] no pool manager to return '" + dealer.recordName + "' to", this);
        return;
    }
    pending_ = m->ReturnDelayed(dealer, gameObject(), mainParticle->main.duration);
}

}  // namespace Quillory
