/*
 * Fires one fan of bullets for each entry in the bullet list, while a counter decides which entry
 * supplies the next bullet. PerformAttack calls Shoot, ShotFired leads to OnShotFired, and that
 * may move kindIndex_, which BulletPool reads. The kind therefore follows the number of bullets
 * fired, not the number of the fan.
 */
#include "match/player/weapons/MultiShotgunWeapon.h"

#include <memory>
#include <stdexcept>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Transform.h"

namespace Quillory::Match {

void MultiShotgunWeapon::Register(Engine::ComponentRegistry& registry) {
    RegisterFields<MultiShotgunWeapon>(registry, "MultiShotgunWeapon")
        .Field("bulletItem", static_cast<Core::PoolItemDealer MultiShotgunWeapon::*>(&MultiShotgunWeapon::bulletItem))
        .Field("shotgunBulletCount", &MultiShotgunWeapon::shotgunBulletCount)
        .Field("shotgundDegree", &MultiShotgunWeapon::shotgundDegree)
        .Field("changeBulletAfterValue", &MultiShotgunWeapon::changeBulletAfterValue)
        .Setter("bullets", [](MultiShotgunWeapon& w, const Engine::Json& j) {
            w.bullets.clear();
            if (!j.is_array()) throw std::runtime_error("bullets must be a list of pool records");
            for (const auto& entry : j) {
                auto record = std::make_shared<Core::PoolItemDealer>();
                Core::from_json(entry, *record);
                // The dealer shares ownership of its record, so the record stays at one address
                // however the list or the function object is copied.
                w.bullets.push_back([record] { return TakeBullet(*record); });
            }
        });
}

void MultiShotgunWeapon::Awake() {
    BaseShootWeapon::Awake();
    ShotFired.Add([this](int32_t, BaseBullet*, glm::vec3, glm::vec3, ITargetable*) { OnShotFired(); }).Detach();
}

// With two kinds, 6 bullets per fan and changeBulletAfterValue 6, the first fan uses kind 0 and
// the second kind 1, and the twelfth bullet returns to kind 0. With 4 the kind changes in the
// middle of a fan.
void MultiShotgunWeapon::OnShotFired() {
    ++shots_;
    // 0 never advances; any other value (-1 included) advances on its multiples.
    if (changeBulletAfterValue != 0 && shots_ % changeBulletAfterValue == 0) NextBulletKind();
}

void MultiShotgunWeapon::NextBulletKind() {
    if (bullets.empty()) return;
    kindIndex_ = (kindIndex_ + 1) % bullets.size();
}

// The index is checked because the list may be empty or have been replaced by a shorter one.
const BaseShootWeapon::BulletDealer& MultiShotgunWeapon::BulletPool() const {
    if (kindIndex_ < bullets.size()) return bullets[kindIndex_];
    return bulletPoolItem;
}

void MultiShotgunWeapon::PerformAttack(ITargetable* target, glm::vec3 aimPosition) {
    BaseWeapon::PerformAttack(target, aimPosition);
    if (AbilityTookOver(target)) return;
    // Point-blank damage is that of one fan, however many kinds there are, and advances no kind
    // because no bullet is fired.
    if (PointBlank(target, static_cast<float>(shotgunBulletCount) * Damage())) return;
    if (!shootPoint || shotgunBulletCount <= 0) return;
    const float step = shotgundDegree / static_cast<float>(shotgunBulletCount);
    const glm::vec3 start = shootPoint->position();
    for (size_t fan = 0; fan < bullets.size(); ++fan) {
        // The offsets are sideways distances at full range. The defaults 6 and 5 give a step of
        // about 0.83, from -2.5 to about 1.67.
        float lateral = -0.5f * shotgundDegree;
        for (int32_t i = 0; i < shotgunBulletCount; ++i) {
            Shoot(start, start + shootPoint->forward() * Range() + shootPoint->right() * lateral, target);
            lateral += step;
        }
    }
}

}  // namespace Quillory::Match
