/*
 * Declares the base of a player's local half: the event wiring and the attack state live here,
 * while derived classes fill in the empty hooks. The attack-cycle flag starts out true, a derived
 * shot may clear it, and the shoot-ended moment or an explicit mark sets it again.
 */
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "match/player/entity/BuffType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Quillory::Match {

class AmmoController;
class PlayerBaseEntity;
class PlayerTargetFindController;

// The owner-side half of a player object: ties the attack moments to the weapon and the
// ammunition and follows the entity's respawns and resets.
class LocalPlayerEntity : public Engine::Behaviour {
  public:
    Engine::Ref<PlayerBaseEntity> entity;
    Engine::Ref<PlayerTargetFindController> targetFinder;
    Engine::Ref<AmmoController> ammo;

    void Awake() override;
    void OnDestroy() override;

    // An override has to call this version too, or the view's and entity's events never reach the
    // object.
    virtual void SubscribeAnimationEvents();
    virtual void OnBuffChanged(const std::string& receiverId, BuffType type, bool on) {
        (void)receiverId, (void)type, (void)on;
    }
    virtual void OnPreShoot();
    virtual void OnShootEnded();
    virtual void OnShoot() {}
    virtual void Reset();
    virtual void PlaceAt(glm::vec3 position, glm::quat rotation);
    virtual void OnAmmoSetup() {}
    virtual void OnAmmoStatsChanged() {}

    Engine::Transform* CachedTransform() const { return transform(); }
    void StopShooting();
    void OnShootMoment();
    // Ends the cycle without the shoot-ended work, for instance when movement cuts an attack
    // short.
    void MarkAttackCycleFinished() { attackCycleFinished_ = true; }
    bool IsAttackCycleFinished() const { return attackCycleFinished_; }

  protected:
    bool attackCycleFinished_ = true;

  private:
    void Unsubscribe();
    bool subscribed_ = false;
};

}  // namespace Quillory::Match
