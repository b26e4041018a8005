#pragma once
#include "visuals/InGameEffect.h"

namespace Particles {
class ParticleSystem;
}
namespace Render {
class Renderer;
}

namespace Quillory {

// A particle effect whose circle takes its radius from the first parameter.
class InGameParticleEffect : public InGameEffect {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Particles::ParticleSystem> ps;
    // The circle's mesh; its material instance takes "_Radius".
    Engine::Ref<Render::Renderer> circleDrawer;

    void Init(const Core::PoolItemDealer& dealer, const std::vector<float>& parameters) override;
    void Play() override;
};

}  // namespace Quillory
