#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}
namespace CombatConstructionSystem {
class IDamageable;
class IDamageDealer;
}  // namespace CombatConstructionSystem

namespace Quillory::Match {

class BaseWeapon;
class ITargetable;

// A straight bullet: flies from the start toward the aim point at its speed until it has gone its
// range or meets a collider (teammates of a shooting player are flown through). Only the owner's controlling client deals its damage; the other
// clients' copies fly through characters (the shooter's client reports the hit, StopOnHit) and stop
// on walls and props. Every hit and every end is also raised on the world's BulletEvents.
class BaseBullet : public Engine::Behaviour {
  public:
    using IDamageable = CombatConstructionSystem::IDamageable;
    using IDamageDealer = CombatConstructionSystem::IDamageDealer;

    Engine::Event<BaseBullet*, IDamageable*> Hit;
    Engine::Event<BaseBullet*> Ended;

    static void Register(Engine::ComponentRegistry& registry);

    void Launch(float damage, float speed, float range, glm::vec3 start, glm::vec3 aim, IDamageDealer* owner,
                bool ownerOnly);
    void SetWeapon(BaseWeapon* weapon) { weapon_ = weapon; }
    BaseWeapon* Weapon() const { return weapon_.Get(); }
    bool IsFlying() const { return flying_; }
    float Damage() const { return damage_; }
    // Ends the flight where the bullet is.
    void Stop();
    // A copy told that the shooter's bullet hit this target: a live bullet ends on the target's
    // spot at its own height, with no damage and no hit event.
    void StopOnHit(ITargetable* target);
    bool StoppedByRemoteHit() const { return stoppedByRemoteHit_; }

    void Update() override;
    void OnDestroy() override;

  private:
    float damage_ = 0, speed_ = 0, range_ = 0, travelled_ = 0, launchTime_ = 0;
    glm::vec3 direction_{0, 0, 1};
    // The shooter may leave while its bullet flies: an owner object is held weakly.
    IDamageDealer* Owner() const;
    static bool PassesThrough(IDamageDealer* owner, IDamageable& target);
    IDamageDealer* owner_ = nullptr;
    Engine::Ref<Engine::Component> ownerObject_;
    bool ownerIsObject_ = false;
    Engine::Ref<BaseWeapon> weapon_;
    bool ownerOnly_ = false;
    bool flying_ = false;
    bool stoppedByRemoteHit_ = false;
};

}  // namespace Quillory::Match
