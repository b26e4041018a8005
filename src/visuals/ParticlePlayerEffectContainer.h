#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}
namespace Particles {
class ParticleSystem;
}

namespace Quillory {

// One side's particles of a variant effect.
class ParticlePlayerEffectContainer : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Particles::ParticleSystem> particles;
};

}  // namespace Quillory
