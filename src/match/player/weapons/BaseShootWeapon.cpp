/*
 * Turns a weapon's shot into a launched bullet and announces it to listeners. A targeted shot
 * first works out a led aim point, then goes through the same path as a shot at a bare point:
 * obtain a bullet, launch it, raise the event. Bullets come from an active ability, a dealer, a
 * pool record or the weapon's own reusable list, in that order of preference.
 */
#include "match/player/weapons/BaseShootWeapon.h"

#include "combat/ICombatPlayerEntity.h"
#include "core/pools/PoolManager.h"
#include "match/player/weapons/BaseBullet.h"
#include "match/player/weapons/IWeaponOwner.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Quillory::Match {

void BaseShootWeapon::AddShotFired(const Engine::EventKey& key, ShotHandler handler) {
    ShotFired.Add(key, [h = std::move(handler)](int32_t id, BaseBullet* b, glm::vec3 s, glm::vec3 a, ITargetable* t) {
        h(id, b, s, a, t);
    }).Detach();
}

// Without a target, its damageable or its main transform, nothing is fired and no event is raised.
void BaseShootWeapon::ShootAtTarget(glm::vec3 start, ITargetable* target, glm::vec3 offset) {
    auto* d = target ? target->Damageable() : nullptr;
    if (!d || !d->mainTransform()) return;
    Shoot(start, d->mainTransform()->position() + offset + AimPrediction(target), target);
}

BaseBullet* BaseShootWeapon::Shoot(glm::vec3 start, glm::vec3 aimPoint, ITargetable* target) {
    BaseBullet* bullet = CreateBullet(start, aimPoint);
    // Raised even when no bullet could be made, so handlers must accept a null bullet.
    ShotFired.Raise(WeaponId(), bullet, start, aimPoint, target);
    return bullet;
}

glm::vec3 BaseShootWeapon::AimPrediction(ITargetable* target) const {
    auto* player =
        target ? dynamic_cast<CombatConstructionSystem::ICombatPlayerEntity*>(target->Damageable()) : nullptr;
    const float dt = Engine::Time::deltaTime();
    if (!player || dt <= 0) return glm::vec3(0);
    return player->FrameDisplacement() / dt * predictionMultiplier;
}

BaseBullet* BaseShootWeapon::TakeBullet(Core::PoolItemDealer& record) {
    if (record.IsEmpty() || !Core::PoolManager::Instance()) return nullptr;
    BaseBullet* bullet = record.Get<BaseBullet>(nullptr);
    if (!bullet) {
        Engine::Debug::LogError("[BaseShootWeapon] pool record '" + record.recordName + "' gave no bullet");
        return nullptr;
    }
    // Tells the bullet which pool it goes back to on release.
    bullet->SetPoolSource(record.poolType, record.recordName);
    return bullet;
}

BaseBullet* BaseShootWeapon::OwnBullet() {
    // Destroyed bullets go first, since the loop below dereferences each entry unchecked.
    std::erase_if(ownBullets_, [](const Engine::Ref<BaseBullet>& b) { return !b; });
    const float now = Engine::Time::time();
    for (const auto& ref : ownBullets_) {
        BaseBullet* b = ref.Get();
        // A bullet that ended at 10.0 can be reused from 10.5, once its last look has faded.
        if (b->IsEnded() && now - b->EndedAt() >= BaseBullet::kReleaseDelay) return b;
    }
    BaseBullet* bullet = Engine::World::Current().CreateGameObject("Bullet")->AddComponent<BaseBullet>();
    // A weapon makes few bullets, one at a time, and keeps them all match long: no spare room.
    if (ownBullets_.size() == ownBullets_.capacity()) ownBullets_.reserve(ownBullets_.size() + 1);
    ownBullets_.emplace_back(bullet);
    return bullet;
}

BaseBullet* BaseShootWeapon::CreateBullet(glm::vec3 start, glm::vec3 aimPoint) {
    BaseBullet* bullet = nullptr;
    IWeaponOwner* player = PlayerOwner();
    Core::PoolItemDealer* replacement = player ? player->AbilityBulletDealer() : nullptr;
    if (replacement && !replacement->IsEmpty()) {
        // An active ability's bullets fly in place of the weapon's own.
        bullet = TakeBullet(*replacement);
        // A failed ability bullet cancels the launch; the weapon's own bullet does not step in.
        if (!bullet) return nullptr;
    } else if (const BulletDealer& dealer = BulletPool()) {
        bullet = dealer();
    } else if (!bulletItem.IsEmpty() && Core::PoolManager::Instance()) {
        bullet = TakeBullet(bulletItem);
        if (!bullet) return nullptr;
    } else {
        bullet = OwnBullet();
    }
    if (!bullet) return nullptr;
    bullet->Launch(Damage(), BulletSpeed(), Range(), start, aimPoint, Owner(), isMobWeapon);
    bullet->SetWeapon(this);
    return bullet;
}

}  // namespace Quillory::Match
