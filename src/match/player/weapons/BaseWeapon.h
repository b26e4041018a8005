#pragma once
#include <cstdint>
#include <glm/glm.hpp>

#include "combat/CombatFields.h"
#include "combat/abilities/ICombatWeaponAttacks.h"
#include "match/player/network/INetworkPlayer.h"
#include "match/player/weapons/WeaponParameters.h"
#include "matchbase/DamageParams.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RefTo.h"

namespace CombatConstructionSystem {
class IDamageDealer;
}

namespace Quillory::Match {

class ITargetable;
class IWeaponOwner;

// What every weapon shares: the shoot point, the owner, the value getters, the particles and the
// attack events. The kinds fire their own pattern in PerformAttack.
class BaseWeapon : public Engine::Behaviour,
                   public INetworkWeapon,
                   public CombatConstructionSystem::ICombatWeaponAttacks {
  public:
    using IDamageDealer = CombatConstructionSystem::IDamageDealer;

    Engine::Ref<Engine::Transform> shootPoint;
    Engine::Ref<Engine::Transform> aimPoint;
    bool blockMovingAfterPreshoot = false;
    bool ignoreObstaclesOnRaycasts = false;
    bool ignoreSynchLocalCorrection = false;
    bool isMobWeapon = false;
    // Local particle objects, shown while playing.
    Engine::Ref<Engine::GameObject> preShootParticle;
    Engine::Ref<Engine::GameObject> shootParticle;

    Engine::Event<ITargetable*> Attacked;
    Engine::Event<> PreShot;
    Engine::Event<> Cleared;

    // Registers a weapon kind with the template fields every weapon shares; the kind adds its own.
    template <class W>
    static Engine::ComponentRegistry::Builder<W> RegisterFields(Engine::ComponentRegistry& registry,
                                                                const char* name) {
        auto b = registry.Register<W>(name);
        CombatConstructionSystem::CombatFields<W>(b).Ref("shootPoint", &W::shootPoint);
        CombatConstructionSystem::CombatFields<W>(b).Ref("aimPoint", &W::aimPoint);
        b.Field("blockMovingAfterPreshoot", static_cast<bool W::*>(&W::blockMovingAfterPreshoot))
            .Field("ignoreObstaclesOnRaycasts", static_cast<bool W::*>(&W::ignoreObstaclesOnRaycasts))
            .Field("ignoreSynchLocalCorrection", static_cast<bool W::*>(&W::ignoreSynchLocalCorrection));
        return b;
    }

    void Awake() override;

    // ICombatWeaponAttacks.
    void AddAttacked(const Engine::EventKey& key, std::function<void(ITargetable*)> handler) override {
        Attacked.Add(key, std::move(handler)).Detach();
    }
    void RemoveAttacked(const Engine::EventKey& key) override { Attacked.Remove(key); }

    void Setup(IDamageDealer* owner, std::function<float()> damage, std::function<float()> bulletSpeed,
               std::function<float()> range);
    void Attack(ITargetable* target);
    void Attack(ITargetable* target, glm::vec3 aimPosition);
    void PlayAttackEffect();
    virtual void PreShoot();
    void StopPreShoot();
    void Clear();

    float Damage() const { return parameters_.damage(); }
    float BulletSpeed() const { return parameters_.bulletSpeed(); }
    float Range() const { return parameters_.range(); }
    bool IgnoreObstacles() const { return ignoreObstaclesOnRaycasts; }
    const WeaponParameters& Parameters() const { return parameters_; }
    IDamageDealer* Owner() const { return owner_.Get(); }
    glm::vec3 HomeMuzzle() const { return homeMuzzle_; }
    int32_t ShotParticlePlays() const { return shotParticlePlays_; }

    int32_t WeaponId() const override { return weaponId_; }
    bool IsShootWeapon() const override { return false; }
    bool IgnoreSynchLocalCorrection() const override { return ignoreSynchLocalCorrection; }

    virtual CombatConstructionSystem::DamageParams GetDamageParams() const;

  protected:
    virtual void OnClear() {}
    // The base places the shoot point; kinds run it first, then fire their pattern.
    virtual void PerformAttack(ITargetable* target, glm::vec3 aimPosition);
    virtual void PlayShootParticle();
    // The player owner, when the owner is a player entity.
    IWeaponOwner* PlayerOwner() const;
    // True when an active ability of a player owner took the attack over.
    bool AbilityTookOver(ITargetable* target);
    // Point-blank: a damageable target within 1 unit horizontally takes `damage` at once.
    bool PointBlank(ITargetable* target, float damage);

  private:
    void PlaceShootPoint(ITargetable* target, glm::vec3 aimPosition);

    Engine::RefTo<IDamageDealer> owner_;
    // The owner as a player, cast once when the owner is set: an object's kind does not change.
    Engine::RefTo<IWeaponOwner> playerOwner_;
    WeaponParameters parameters_;
    glm::vec3 homeMuzzle_{0};
    int32_t weaponId_ = 0;
    int32_t ownWeaponCounter_ = 0;
    int32_t shotParticlePlays_ = 0;
};

}  // namespace Quillory::Match
