#pragma once
#include "visuals/InGameEffect.h"

namespace Particles {
class ParticleSystem;
}

namespace Quillory {

class CircleDrawer;

// A particle effect whose circle takes its radius from the first parameter.
class InGameParticleEffect : public InGameEffect {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Particles::ParticleSystem> ps;
    // Draws the effect's reach: an area bullet hands its damage radius as the first parameter.
    Engine::Ref<CircleDrawer> circleDrawer;

    void Init(const Core::PoolItemDealer& dealer, const std::vector<float>& parameters) override;
    void Play() override;
};

}  // namespace Quillory
