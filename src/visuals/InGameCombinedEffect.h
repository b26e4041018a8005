#pragma once
#include <string>
#include <vector>

#include "visuals/InGameEffect.h"

namespace Particles {
class ParticleSystem;
class SwfClipController;
}  // namespace Particles

namespace Quillory {

// Particles, vector clips and an optional sound played together.
class InGameCombinedEffect : public InGameEffect {
public:
    static void Register(Engine::ComponentRegistry& registry);

    std::string explosionEventPath;
    std::vector<Engine::Ref<Particles::SwfClipController>> swfClips;
    std::vector<Engine::Ref<Particles::ParticleSystem>> particles;

    void Play() override;
};

}  // namespace Quillory
