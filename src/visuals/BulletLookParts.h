#pragma once
#include <string>
#include <optional>
#include <vector>

#include "combat/CombatFields.h"
#include "platform/engine/Ref.h"

#include "platform/engine/GameObject.h"
#include "platform/particles/ParticleSystemRenderer.h"
#include "platform/particles/TrailRenderer.h"
#include "platform/tween/TweenPosition.h"

namespace Quillory {

// What both bullet looks share: the switched object, the trails cleared at every switch, the
// tweens restarted with the look, and the particle lengths stretched from their configured bases.
class BulletLookParts {
public:
    Engine::Ref<Engine::GameObject> mainVisualObject;
    std::vector<Engine::Ref<Particles::TrailRenderer>> listTrails;
    std::vector<Engine::Ref<Tweening::TweenPosition>> listBulletTwinners;
    std::vector<Engine::Ref<Particles::ParticleSystemRenderer>> particleRenderers;
    std::vector<Engine::Ref<Particles::ParticleSystemRenderer>> trailParticleRenderers;

    template <class T>
    static void BindFields(CombatConstructionSystem::CombatFields<T>& f) {
        f.Ref("mainVisualObject", &T::mainVisualObject)
            .Refs("listTrails", &T::listTrails)
            .Refs("listBulletTwinners", &T::listBulletTwinners)
            .Refs("particleRenderers", &T::particleRenderers)
            .Refs("trailParticleRenderers", &T::trailParticleRenderers);
    }

    // Records the configured lengths and pivot heights.
    void TakeBases();
    // Steps 1 to 3 of a switch: the object, the cleared trails, and when active the tweens and trails.
    void Switch(Engine::GameObject& own, bool active);
    void SetLengthScale(float factor);
    void SetSortingOrder(int32_t order);

    float BaseLength(const Particles::ParticleSystemRenderer* r) const;

protected:
    struct Base {
        Engine::Ref<Particles::ParticleSystemRenderer> renderer;
        float length = 0;
        std::optional<float> pivotHeight;
    };
    const Base* BaseOf(const Particles::ParticleSystemRenderer* r) const;
    // Keyed by renderer; each renderer once.
    std::vector<Base> bases_;
};

}  // namespace Quillory
