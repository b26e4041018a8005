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

// Holds one particle system reference for templates that name it.
class ParticleContainer : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Particles::ParticleSystem> particle;
};

}  // namespace Quillory
