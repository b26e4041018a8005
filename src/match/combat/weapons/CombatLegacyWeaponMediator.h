#pragma once
#include "combat/CombatEventExecution.h"
#include "combat/damage/TargetableRef.h"
#include "combat/points/ICombatPointSources.h"
#include "match/player/weapons/BaseWeapon.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// A player weapon that is also a source of combat events: "PreShoot", "Shoot" and "EndShoot".
class CombatLegacyWeaponMediator : public Quillory::Match::BaseWeapon, public ICombatWeaponTargetSource {
  public:
    static void Register(Engine::ComponentRegistry& registry);

    CombatEventExecution preShootEventExecution{"PreShoot"};
    CombatEventExecution shootEventExecution{"Shoot"};
    CombatEventExecution endShootEventExecution{"EndShoot"};

    void PreShoot() override;
    // The target of the last attack; never cleared.
    Quillory::Match::ITargetable* CurrentTarget() const { return currentTarget.Get(); }

    IDamageable* TargetDamageable() const override;
    Engine::Transform* ShootPoint() const override { return shootPoint.Get(); }
    Engine::Transform* AimPoint() const override { return aimPoint.Get(); }

  protected:
    void OnClear() override;
    // The aim position is not used: the base attack aims at the target itself.
    void PerformAttack(Quillory::Match::ITargetable* target, glm::vec3 aimPosition) override;
    void PlayShootParticle() override;

  private:
    TargetableRef currentTarget;
};

}  // namespace CombatConstructionSystem
