#include "match/combat/weapons/CombatLegacyWeaponMediator.h"

#include "matchbase/IDamageable.h"

namespace CombatConstructionSystem {

void CombatLegacyWeaponMediator::PreShoot() {
    BaseWeapon::PreShoot();
    preShootEventExecution.Invoke(nullptr, nullptr);
}

void CombatLegacyWeaponMediator::OnClear() {
    endShootEventExecution.Invoke(nullptr, nullptr);
}

void CombatLegacyWeaponMediator::PerformAttack(Quillory::Match::ITargetable* target, glm::vec3) {
    currentTarget = target;
    BaseWeapon::PerformAttack(target, glm::vec3(0));
}

void CombatLegacyWeaponMediator::PlayShootParticle() {
    BaseWeapon::PlayShootParticle();
    shootEventExecution.Invoke(nullptr, nullptr);
}

IDamageable* CombatLegacyWeaponMediator::TargetDamageable() const {
    Quillory::Match::ITargetable* t = currentTarget.Get();
    return t ? t->Damageable() : nullptr;
}

}  // namespace CombatConstructionSystem
