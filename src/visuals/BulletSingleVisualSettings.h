/*
 * Pairs the renderers and particle systems of one bullet look with a set of values for teammates
 * and another for enemies, so a single object can serve both sides. The structs are plain rows and
 * each list groups the parts recoloured in the same way, by gradient, start colour, colour pair or
 * material. SetActive takes the on/off state together with the side, so a caller names the side
 * with each switch.
 */
#pragma once
#include <memory>
#include <vector>

#include "combat/projectiles/IBulletSingleVisualSettings.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/render/Color.h"
#include "platform/render/Gradient.h"
#include "visuals/BulletLookParts.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"

namespace Quillory {

struct BulletVisualParticleCOL {
    Engine::Ref<Particles::ParticleSystem> particleSystem;
    Render::Gradient colorGradientTemmeate;
    Render::Gradient colorGradientEnemy;
};
struct BulletVisualParticleSCol {
    Engine::Ref<Particles::ParticleSystem> particleSystem;
    Render::Color startColorTemmeate;
    Render::Color startColorEnemy;
};
struct BulletVisualParticleSColRandomTwo {
    Engine::Ref<Particles::ParticleSystem> particleSystem;
    Render::Color sColorOneTemmeate, sColorTwoTemmeate, sColorOneEnemy, sColorTwoEnemy;
};
// Each side has two materials, because a particle renderer draws its trails with a material
// separate from the particles' own.
struct BulletVisualParticleRenderer {
    Engine::Ref<Particles::ParticleSystemRenderer> psRenderer;
    std::shared_ptr<Render::Material> materialTemmeate, trailMaterialTemmeate, materialEnemy, trailMaterialEnemy;
};
// Typed as the base Component, so trail-specific members can only be reached after a cast.
struct BulletVisualTrailRenderer {
    Engine::Ref<Engine::Component> trailRenderer;
};
// The row shares ownership of both materials, so the one not in use stays alive for a later change
// of side.
struct BulletVisualMeshRenderer {
    Engine::Ref<Render::Renderer> meshRenderer;
    std::shared_ptr<Render::Material> materialTemmeate, materialEnemy;
};

// One bullet look recoloured for the side of the shot.
class BulletSingleVisualSettings : public Engine::Behaviour,
                                   public BulletLookParts,
                                   public CombatConstructionSystem::IBulletSingleVisualSettings {
public:
    static void Register(Engine::ComponentRegistry& registry);

    std::vector<BulletVisualParticleCOL> listBulletColorParticlesCol;
    std::vector<BulletVisualParticleSCol> listBulletColorParticlesSCol;
    std::vector<BulletVisualParticleSColRandomTwo> listParticlesSColBetweenTwo;
    std::vector<BulletVisualParticleRenderer> listBulletParticleRenderers;
    std::vector<BulletVisualTrailRenderer> listTrailRenderers;
    std::vector<BulletVisualMeshRenderer> listMeshRenderers;

    void Awake() override { TakeBases(); }
    void SetActive(bool active, bool teammate) override;
    bool IsActive() const { return active_; }

private:
    void ApplySide(bool teammate);
    // Starts false, so IsActive reports off on a new component even if its game object was
    // authored active.
    bool active_ = false;
};

}  // namespace Quillory
