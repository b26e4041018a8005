#pragma once
#include "core/pools/PoolAutoReturn.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}
namespace Particles {
class ParticleSystem;
}

namespace Quillory {

// A pool return timed by its particle system's length when no duration is set.
class ParticlePoolAutoReturn : public Core::PoolAutoReturn {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Particles::ParticleSystem> mainParticle;

    void Schedule(const Core::PoolItemDealer& dealer) override;
};

}  // namespace Quillory
