/*
 * Holds the settings for how a particle system is drawn, added to those of the base renderer; it
 * has no drawing code, and trailMaterial is null until set.
 */
#pragma once
#include <memory>

#include <glm/glm.hpp>

#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Particles {

enum class ParticleSystemRenderMode : int32_t { Billboard = 0, Stretch = 1, HorizontalBillboard = 2, VerticalBillboard = 3, Mesh = 4 };

class ParticleSystemRenderer : public Render::Renderer {
public:
    ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
    float lengthScale = 2.0f;
    float velocityScale = 0.0f;
    glm::vec3 pivot{0.0f};
    std::shared_ptr<Render::Material> trailMaterial;
};

}  // namespace Particles
