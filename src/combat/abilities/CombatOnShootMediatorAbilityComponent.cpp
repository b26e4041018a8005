/*
 * Forwards a weapon's attacks to Execute while the ability is active. Activate finds the weapon
 * held by the ability's owner and subscribes to it, OnAttacked records the target and fires, and
 * Deactivate unsubscribes from that same weapon.
 */
#include "combat/abilities/CombatOnShootMediatorAbilityComponent.h"

#include "combat/CombatFields.h"
#include "combat/abilities/ICombatWeaponAttacks.h"
#include "matchbase/ICombatWeaponHolder.h"
#include "matchbase/IDamageDealer.h"

namespace CombatConstructionSystem {

void CombatOnShootMediatorAbilityComponent::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatOnShootMediatorAbilityComponent>(registry, "CombatOnShootMediatorAbilityComponent")
        .Value("useOnlyOwner", &CombatOnShootMediatorAbilityComponent::useOnlyOwner)
        .Event("Execute", &CombatOnShootMediatorAbilityComponent::Execute);
}

void CombatOnShootMediatorAbilityComponent::Activate() {
    Quillory::Abilities::PlayerAbility* a = Ability();
    // Without `useOnlyOwner`, remote players' abilities listen too.
    if (!a || subscribed || (useOnlyOwner && !a->ownerIsLocalPlayer)) return;
    auto* holder = dynamic_cast<ICombatWeaponHolder*>(a->owner.Get());
    Engine::Component* weapon = holder ? holder->HeldWeapon() : nullptr;
    auto* attacks = dynamic_cast<ICombatWeaponAttacks*>(weapon);
    // `subscribed` stays false when no suitable weapon is held, so a later Activate can try again.
    if (!attacks) return;
    attacks->AddAttacked(Engine::EventKey::Of(this), [this](Quillory::Match::ITargetable* t) { OnAttacked(t); });
    subscribedWeapon = weapon;
    subscribed = true;
}

void CombatOnShootMediatorAbilityComponent::Deactivate() {
    if (!subscribed) return;
    subscribed = false;
    // The reference may be empty if the weapon is gone; then there is nothing to remove.
    if (auto* attacks = dynamic_cast<ICombatWeaponAttacks*>(subscribedWeapon.Get())) {
        attacks->RemoveAttacked(Engine::EventKey::Of(this));
    }
    subscribedWeapon.Reset();
}

void CombatOnShootMediatorAbilityComponent::OnAttacked(Quillory::Match::ITargetable* target) {
    // Stored before Execute runs, so its listeners see the target of this attack.
    lastShotTarget = TargetableRef(target);
    Execute.Invoke(nullptr, nullptr);
}

}  // namespace CombatConstructionSystem
