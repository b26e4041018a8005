#pragma once
#include <vector>

#include "platform/engine/Ref.h"

namespace Engine {
class World;
}

namespace Particles {

class ParticleSystem;
class SwfClipController;
class TrailRenderer;

// Advances one world's particle systems, trails and vector clips in the presentation step,
// in the order they were first enabled. Destroyed ones drop out; inactive or disabled ones wait.
class ParticleClock {
public:
    static ParticleClock& Of(Engine::World& world);
    void Add(ParticleSystem* ps);
    void Add(TrailRenderer* trail);
    void Add(SwfClipController* clip);
    void Advance(Engine::World& world);

private:
    bool hooked_ = false;
    std::vector<Engine::Ref<ParticleSystem>> systems_;
    std::vector<Engine::Ref<TrailRenderer>> trails_;
    std::vector<Engine::Ref<SwfClipController>> clips_;
};

}  // namespace Particles
