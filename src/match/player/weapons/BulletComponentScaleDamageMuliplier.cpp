/*
 * Compares the bullet's present mean scale with the one recorded in Awake and turns the relative
 * growth into a bounded damage factor.
 */
#include "match/player/weapons/BulletComponentScaleDamageMuliplier.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"

namespace Quillory::Match {

void BulletComponentScaleDamageMuliplier::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BulletComponentScaleDamageMuliplier>("BulletComponentScaleDamageMuliplier")
        .Field("damageMultiplier", &BulletComponentScaleDamageMuliplier::damageMultiplier)
        .Field("minDamageMultiplier", &BulletComponentScaleDamageMuliplier::minDamageMultiplier)
        .Field("maxDamageMultiplier", &BulletComponentScaleDamageMuliplier::maxDamageMultiplier);
}

void BulletComponentScaleDamageMuliplier::Awake() { initialMeanScale_ = MeanScale(); }

float BulletComponentScaleDamageMuliplier::MeanScale() {
    const glm::vec3 s = transform()->localScale();
    return (s.x + s.y + s.z) / 3.0f;
}

// Unchanged scale gives 1. With damageMultiplier 2, growth from 1 to 1.5 gives 2 * 0.5 + 1 = 2,
// and a maxDamageMultiplier of 1.8 cuts that to 1.8. The upper bound is applied last, so it wins
// if the two bounds cross.
float BulletComponentScaleDamageMuliplier::Multiplier() {
    // A template scaled to nothing at creation would divide by zero: it then changes nothing.
    if (initialMeanScale_ == 0.0f) return 1.0f;
    float m = std::max(damageMultiplier * (MeanScale() / initialMeanScale_ - 1.0f) + 1.0f, minDamageMultiplier);
    if (maxDamageMultiplier > 0.0f) m = std::min(m, maxDamageMultiplier);
    return m;
}

}  // namespace Quillory::Match
