#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/particles/ParticleSystem.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// Plays its particle system from the start each time it is enabled.
class RestartParticleWhenEnabled : public Engine::Behaviour {
public:
    Engine::Ref<Particles::ParticleSystem> particleSystem;

    static void Register(Engine::ComponentRegistry& registry);
    void OnEnable() override;

private:
    bool looked_ = false;
};

}  // namespace Quillory
