/*
 * Loads a bullet look that has two sets of colours and materials, one for teammates and one for
 * enemies, and applies the set that fits the shooter's side. Register describes how each list of
 * records is read: a reference to a scene component plus the values for both sides. SetActive
 * first switches the shared parts through BulletLookParts and then, only when showing, lets
 * ApplySide write the chosen values into the referenced components. The look can therefore change
 * sides each time it is shown.
 */
#include "visuals/BulletSingleVisualSettings.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/ParticleSystemRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/Renderer.h"

namespace Quillory {

namespace {

// A material by its resource path.
std::shared_ptr<Render::Material> ReadMaterial(const Engine::Json& j, const char* key) {
    auto it = j.find(key);
    // A key that is absent, not a string or empty gives no material, and the library is not asked.
    if (it == j.end() || !it->is_string() || it->get<std::string>().empty()) return nullptr;
    return Render::MaterialLibrary::Load(it->get<std::string>());
}

// Overwrites the value only when the key is present and not null; otherwise the record keeps the
// default it was created with.
template <class V>
void ReadValue(const Engine::Json& j, const char* key, V& out) {
    if (auto it = j.find(key); it != j.end() && !it->is_null()) it->get_to(out);
}

}  // namespace

void BulletSingleVisualSettings::Register(Engine::ComponentRegistry& registry) {
    using T = BulletSingleVisualSettings;
    CombatConstructionSystem::CombatFields<T> f(registry.Register<T>("BulletSingleVisualSettings"));
    // The shared fields are bound on the same registration, so the parts inherited from
    // BulletLookParts are configured together with the lists below.
    BulletLookParts::BindFields(f);
    // Each Records call takes the key, the member list, a function that makes a blank record, and
    // a reader that fills it from one element of the list.
    f.Records("listBulletColorParticlesCol", &T::listBulletColorParticlesCol, [] { return BulletVisualParticleCOL{}; },
              [](auto& r, const Engine::Json& j) {
                  // The component is bound through Ref rather than read as a plain value; an
                  // absent key hands it an empty Json.
                  r.Ref(j.value("particleSystem", Engine::Json()), &BulletVisualParticleCOL::particleSystem);
                  { auto& rec = r.Record(); const Engine::Json& e = j;
                      ReadValue(e, "colorGradientTemmeate", rec.colorGradientTemmeate);
                      ReadValue(e, "colorGradientEnemy", rec.colorGradientEnemy);
                  }
              })
        .Records("listBulletColorParticlesSCol", &T::listBulletColorParticlesSCol,
                 [] { return BulletVisualParticleSCol{}; },
                 [](auto& r, const Engine::Json& j) {
                     r.Ref(j.value("particleSystem", Engine::Json()), &BulletVisualParticleSCol::particleSystem);
                     { auto& rec = r.Record(); const Engine::Json& e = j;
                         ReadValue(e, "startColorTemmeate", rec.startColorTemmeate);
                         ReadValue(e, "startColorEnemy", rec.startColorEnemy);
                     }
                 })
        .Records("listParticlesSColBetweenTwo", &T::listParticlesSColBetweenTwo,
                 [] { return BulletVisualParticleSColRandomTwo{}; },
                 [](auto& r, const Engine::Json& j) {
                     // These records hold two colours per side, the ends of a random range, where
                     // the previous list holds a single start colour.
                     r.Ref(j.value("particleSystem", Engine::Json()), &BulletVisualParticleSColRandomTwo::particleSystem);
                     { auto& rec = r.Record(); const Engine::Json& e = j;
                         ReadValue(e, "sColorOneTemmeate", rec.sColorOneTemmeate);
                         ReadValue(e, "sColorTwoTemmeate", rec.sColorTwoTemmeate);
                         ReadValue(e, "sColorOneEnemy", rec.sColorOneEnemy);
                         ReadValue(e, "sColorTwoEnemy", rec.sColorTwoEnemy);
                     }
                 })
        .Records("listBulletParticleRenderers", &T::listBulletParticleRenderers,
                 [] { return BulletVisualParticleRenderer{}; },
                 [](auto& r, const Engine::Json& j) {
                     r.Ref(j.value("psRenderer", Engine::Json()), &BulletVisualParticleRenderer::psRenderer);
                     { auto& rec = r.Record(); const Engine::Json& e = j;
                         // A side may leave out either material; its field is then null.
                         rec.materialTemmeate = ReadMaterial(e, "materialTemmeate");
                         rec.trailMaterialTemmeate = ReadMaterial(e, "trailMaterialTemmeate");
                         rec.materialEnemy = ReadMaterial(e, "materialEnemy");
                         rec.trailMaterialEnemy = ReadMaterial(e, "trailMaterialEnemy");
                     }
                 })
        .Records("listTrailRenderers", &T::listTrailRenderers, [] { return BulletVisualTrailRenderer{}; },
                 [](auto& r, const Engine::Json& j) {
                     // Trail records carry only the reference, with no values per side, and
                     // ApplySide does not visit them.
                     r.Ref(j.value("trailRenderer", Engine::Json()), &BulletVisualTrailRenderer::trailRenderer);
                 })
        .Records("listMeshRenderers", &T::listMeshRenderers, [] { return BulletVisualMeshRenderer{}; },
                 [](auto& r, const Engine::Json& j) {
                     r.Ref(j.value("meshRenderer", Engine::Json()), &BulletVisualMeshRenderer::meshRenderer);
                     { auto& rec = r.Record(); const Engine::Json& e = j;
                         rec.materialTemmeate = ReadMaterial(e, "materialTemmeate");
                         rec.materialEnemy = ReadMaterial(e, "materialEnemy");
                     }
                 });
}

void BulletSingleVisualSettings::SetActive(bool active, bool teammate) {
    Switch(*gameObject(), active);
    // Hiding leaves the last applied side in place; the next showing writes its own before the
    // look is marked active.
    if (active) ApplySide(teammate);
    active_ = active;
}

// Each pass skips records whose component is not set, so a partly configured list still colours
// the rest. Both sides write the same properties, so calling it again with the other side replaces
// the earlier values.
void BulletSingleVisualSettings::ApplySide(bool teammate) {
    for (const auto& rec : listBulletColorParticlesCol) {
        if (!rec.particleSystem) continue;
        // The gradient runs over each particle's lifetime, unlike the start colours below, which
        // are fixed when a particle is emitted.
        rec.particleSystem->colorOverLifetime.color =
            Particles::MinMaxGradient(teammate ? rec.colorGradientTemmeate : rec.colorGradientEnemy);
    }
    for (const auto& rec : listBulletColorParticlesSCol) {
        if (!rec.particleSystem) continue;
        rec.particleSystem->main.startColor =
            Particles::MinMaxGradient(teammate ? rec.startColorTemmeate : rec.startColorEnemy);
    }
    for (const auto& rec : listBulletParticleRenderers) {
        if (!rec.psRenderer) continue;
        // The material is set without a test, so one left out in the configuration is passed on as
        // null rather than keeping the previous side's material.
        rec.psRenderer->SetSharedMaterial(teammate ? rec.materialTemmeate : rec.materialEnemy);
        rec.psRenderer->trailMaterial = teammate ? rec.trailMaterialTemmeate : rec.trailMaterialEnemy;
    }
    // This pass writes the same start colour as the single colour pass above and runs after it, so
    // a particle system in both lists ends up with the range of two colours.
    for (const auto& rec : listParticlesSColBetweenTwo) {
        if (!rec.particleSystem) continue;
        rec.particleSystem->main.startColor =
            teammate ? Particles::MinMaxGradient(rec.sColorOneTemmeate, rec.sColorTwoTemmeate)
                     : Particles::MinMaxGradient(rec.sColorOneEnemy, rec.sColorTwoEnemy);
    }
    for (const auto& rec : listMeshRenderers) {
        if (rec.meshRenderer) rec.meshRenderer->SetSharedMaterial(teammate ? rec.materialTemmeate : rec.materialEnemy);
    }
}

}  // namespace Quillory
