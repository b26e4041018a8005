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

// Advances one world's playing particle systems, enabled trails and vector clips in the
// presentation step. Destroyed ones drop out; systems that stop and trails switched off leave the
// list until they play or are enabled again; clips keep their places, in the order first enabled.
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
