/*
 * Hooks into the base weapon's steps to raise combat events, and remembers the attacked target so
 * that TargetDamageable can answer for it later.
 */
#include "match/combat/weapons/CombatLegacyWeaponMediator.h"

#include "combat/CombatFields.h"
#include "matchbase/IDamageable.h"
#include "platform/engine/ComponentRegistry.h"

namespace CombatConstructionSystem {

void CombatLegacyWeaponMediator::Register(Engine::ComponentRegistry& registry) {
    auto b = RegisterFields<CombatLegacyWeaponMediator>(registry, "CombatLegacyWeaponMediator");
    CombatFields<CombatLegacyWeaponMediator>(b)
        .Event("preShootEventExecution", &CombatLegacyWeaponMediator::preShootEventExecution)
        .Event("shootEventExecution", &CombatLegacyWeaponMediator::shootEventExecution)
        .Event("endShootEventExecution", &CombatLegacyWeaponMediator::endShootEventExecution);
}

void CombatLegacyWeaponMediator::PreShoot() {
    BaseWeapon::PreShoot();
    // The weapon is not a combat execution, so it passes null where the execution blocks pass
    // themselves.
    preShootEventExecution.Invoke(nullptr, nullptr);
}

void CombatLegacyWeaponMediator::OnClear() {
    endShootEventExecution.Invoke(nullptr, nullptr);
}

void CombatLegacyWeaponMediator::PerformAttack(Quillory::Match::ITargetable* target, glm::vec3) {
    // Stored before the base attack, so that code run within the attack already reads this target
    // and not the previous one.
    currentTarget = target;
    BaseWeapon::PerformAttack(target, glm::vec3(0));
}

void CombatLegacyWeaponMediator::PlayShootParticle() {
    BaseWeapon::PlayShootParticle();
    shootEventExecution.Invoke(nullptr, nullptr);
}

IDamageable* CombatLegacyWeaponMediator::TargetDamageable() const {
    Quillory::Match::ITargetable* t = currentTarget.Get();
    // Null here covers both no target and a target that has no damageable.
    return t ? t->Damageable() : nullptr;
}

}  // namespace CombatConstructionSystem
