#pragma once
#include <functional>
#include <vector>
#include <glm/glm.hpp>

#include "core/pools/PoolItemDealer.h"
#include "match/player/weapons/BaseWeapon.h"
#include "matchbase/ICombatShootWeapon.h"
#include "platform/engine/Ref.h"

namespace Quillory::Match {

class BaseBullet;

// A weapon that launches bullets; every bullet raises ShotFired.
class BaseShootWeapon : public BaseWeapon, public CombatConstructionSystem::ICombatShootWeapon {
  public:
    // Hands out a bullet ready to launch (the pool's role); unset: the pool record's, else one of the
    // weapon's own (an ended one of its own flies again, as a pool would hand it back).
    using BulletDealer = std::function<BaseBullet*()>;

    BulletDealer bulletPoolItem;
    // The pool record the weapon's bullets come from when no dealer is set (the template names it).
    Core::PoolItemDealer bulletItem;
    float predictionMultiplier = 0;

    Engine::Event<int32_t, BaseBullet*, glm::vec3, glm::vec3, ITargetable*> ShotFired;

    bool IsShootWeapon() const override { return true; }
    void AddShotFired(const Engine::EventKey& key, ShotHandler handler) override;
    void RemoveShotFired(const Engine::EventKey& key) override { ShotFired.Remove(key); }

    Engine::Transform* ShootPointTransform() const override { return shootPoint.Get(); }
    void ShootAtTarget(glm::vec3 start, ITargetable* target, glm::vec3 offset) override;
    BaseBullet* Shoot(glm::vec3 start, glm::vec3 aimPoint, ITargetable* target);
    glm::vec3 AimPrediction(ITargetable* target) const;
    // A bullet from a pool record, sent back there when it is released; none (logged) when the
    // pool gives none.
    static BaseBullet* TakeBullet(Core::PoolItemDealer& record);

  protected:
    virtual BaseBullet* CreateBullet(glm::vec3 start, glm::vec3 aimPoint);
    virtual const BulletDealer& BulletPool() const { return bulletPoolItem; }

  private:
    // One of the weapon's own bullets that ended as long ago as a pooled one takes to go back, or a
    // new one.
    BaseBullet* OwnBullet();
    std::vector<Engine::Ref<BaseBullet>> ownBullets_;
};

}  // namespace Quillory::Match
