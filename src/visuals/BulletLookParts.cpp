/*
 * Switches the shared parts of a bullet look on and off and stretches its particles. TakeBases has
 * to run before SetLengthScale, which multiplies the recorded bases and reports renderers that
 * have none.
 */
#include "visuals/BulletLookParts.h"

#include "core/settings/Defs.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/particles/ParticleSystemRenderer.h"
#include "platform/particles/TrailRenderer.h"
#include "platform/tween/TweenPosition.h"

namespace Quillory {

// Reads the renderers' current values, so calling it after a stretch would record the stretched
// lengths as the new bases.
void BulletLookParts::TakeBases() {
    bases_.clear();
    // The BaseOf test keeps a renderer that is listed twice from getting a second record.
    for (const auto& r : particleRenderers)
        if (r && !BaseOf(r.Get())) bases_.push_back({r, r->lengthScale, std::nullopt});
    for (const auto& r : trailParticleRenderers)
        if (r && !BaseOf(r.Get())) bases_.push_back({r, r->lengthScale, r->pivot.y});
}

const BulletLookParts::Base* BulletLookParts::BaseOf(const Particles::ParticleSystemRenderer* r) const {
    if (!r) return nullptr;
    for (const auto& b : bases_)
        if (b.renderer.Get() == r) return &b;
    return nullptr;
}

void BulletLookParts::Switch(Engine::GameObject& own, bool active) {
    // Without a configured visual object, the caller's own object is switched.
    Engine::GameObject* go = mainVisualObject ? mainVisualObject.Get() : &own;
    go->SetActive(active);
    // Trails are cleared in both directions, so a reused bullet does not draw a streak from its
    // last position.
    for (const auto& t : listTrails)
        if (t) t->Clear();
    if (!active) return;
    for (const auto& tw : listBulletTwinners) {
        if (!tw) continue;
        tw->ResetToBeginning();
        tw->PlayForward();
    }
    for (const auto& t : listTrails)
        if (t) t->SetEnabled(true);
}

float BulletLookParts::BaseLength(const Particles::ParticleSystemRenderer* r) const {
    const Base* b = BaseOf(r);
    return b ? b->length : 0.0f;
}

void BulletLookParts::SetLengthScale(float factor) {
    auto missing = [](const Particles::ParticleSystemRenderer* r) {
        if (Core::Defs::IsVerboseLogging)
            Engine::Debug::LogError("particleRenderersLenth not key " + (r ? r->gameObject()->name() : std::string("null")));
    };
    for (const auto& ref : particleRenderers) {
        Particles::ParticleSystemRenderer* r = ref.Get();
        const Base* b = BaseOf(r);
        if (!b) {
            missing(r);
            continue;
        }
        // Scaling starts from the base and so does not add up: with a base of 2, factor 1.5 gives
        // 3, and a later factor 2 gives 4, not 6.
        r->lengthScale = b->length * factor;
    }
    for (const auto& ref : trailParticleRenderers) {
        Particles::ParticleSystemRenderer* r = ref.Get();
        const Base* b = BaseOf(r);
        if (!b || !b->pivotHeight) {
            missing(r);
            continue;
        }
        r->lengthScale = b->length * factor;
        // The pivot height grows with the length, while its x and z keep their current values.
        r->pivot = glm::vec3(r->pivot.x, *b->pivotHeight * factor, r->pivot.z);
    }
}

void BulletLookParts::SetSortingOrder(int32_t order) {
    for (const auto& r : particleRenderers)
        if (r) r->sortingOrder = order;
}

}  // namespace Quillory
