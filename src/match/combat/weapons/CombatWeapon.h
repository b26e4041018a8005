/*
 * Joins the particles, aiming points, events and owner of a weapon in one component. Outside code
 * subscribes by key and then drives it through PreShoot, StopPreShoot, Attack or PlayAttackEffect.
 * Subclasses change what a shot does by overriding the two protected virtuals, while the public
 * methods keep raising the events.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "combat/CombatComponent.h"
#include "combat/CombatExecution.h"
#include "combat/abilities/ICombatWeaponAttacks.h"
#include "match/player/weapons/WeaponParameters.h"
#include "platform/engine/Event.h"
#include "platform/engine/RefTo.h"

namespace Engine {
class ComponentRegistry;
}

namespace Particles {
class ParticleSystem;
}

namespace CombatConstructionSystem {

class IDamageDealer;

// A weapon made of combat components, with the player weapon's event surface. It fires no
// bullets; nothing binds its value getters or its id, so its damage reads 0.
class CombatWeapon : public CombatComponent, public ICombatWeaponAttacks {
  public:
    using ITargetable = Quillory::Match::ITargetable;

    // Carries the target of Attack, or null when only the effect was played.
    Engine::Event<ITargetable*> Attacked;
    Engine::Event<> PreShot;
    Engine::Ref<Engine::Transform> shootPoint;
    Engine::Ref<Engine::Transform> aimPoint;
    Engine::Ref<Particles::ParticleSystem> preShootParticle;
    Engine::Ref<Particles::ParticleSystem> shootParticle;
    // Read by nothing.
    std::vector<Engine::Ref<CombatExecution>> shootExecutions;
    bool ignoreObstaclesOnRaycasts = false;
    bool ignoreSynchLocalCorrection = false;

    void AddAttacked(const Engine::EventKey& key, std::function<void(ITargetable*)> handler) override {
        // The handle returned by Add is detached at once, so removal goes by key: pass
        // RemoveAttacked the same key that was used here.
        Attacked.Add(key, std::move(handler)).Detach();
    }
    void RemoveAttacked(const Engine::EventKey& key) override { Attacked.Remove(key); }
    void AddPreShot(const Engine::EventKey& key, std::function<void()> handler) {
        PreShot.Add(key, std::move(handler)).Detach();
    }
    void RemovePreShot(const Engine::EventKey& key) { PreShot.Remove(key); }

    bool IgnoreObstacles() const { return ignoreObstaclesOnRaycasts; }
    const Quillory::Match::WeaponParameters& Parameters() const { return parameters; }
    // The getter is a callable that may be empty, and calling an empty one would fail, hence the
    // test.
    float Damage() const { return parameters.damage ? parameters.damage() : 0.0f; }
    int32_t WeaponId() const { return weaponId; }
    IDamageDealer* Owner() const { return owner.Get(); }
    void Setup(IDamageDealer* newOwner);
    void PreShoot();
    void StopPreShoot();
    void Attack(ITargetable* target);
    void PlayAttackEffect();

    static void Register(Engine::ComponentRegistry& registry);

  protected:
    // Runs before Attacked is raised; an override that skips the base also loses the aiming and
    // the shoot particle.
    virtual void PerformAttack(ITargetable* target);
    virtual void PlayShootParticle();

  private:
    Engine::RefTo<IDamageDealer> owner;
    Quillory::Match::WeaponParameters parameters;
    int32_t weaponId = 0;
};

}  // namespace CombatConstructionSystem
