/*
 * Listens for hits while an ability is active and passes the accepted ones on through Execute.
 * Activate subscribes to the global bullet hit event and, if the held weapon offers it, to that
 * weapon's zone hits; Deactivate undoes both. Each handler stores the hit before it consults the
 * filter and fires, so listeners can read the hit's data from this component.
 */
#include "combat/abilities/CombatBulletHitMediatorAbilityComponent.h"

#include "combat/CombatBaseFilter.h"
#include "combat/CombatFields.h"
#include "matchbase/CombatBulletEvents.h"
#include "matchbase/ICombatWeaponHolder.h"
#include "matchbase/ICombatZoneWeaponHits.h"
#include "matchbase/IDamageDealer.h"
#include "matchbase/IDamageable.h"
#include "matchbase/ITargetable.h"

namespace CombatConstructionSystem {

void CombatBulletHitMediatorAbilityComponent::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatBulletHitMediatorAbilityComponent>(registry, "CombatBulletHitMediatorAbilityComponent")
        .Ref("executeOnDamageableFilter", &CombatBulletHitMediatorAbilityComponent::executeOnDamageableFilter)
        .Event("Execute", &CombatBulletHitMediatorAbilityComponent::Execute);
}

void CombatBulletHitMediatorAbilityComponent::Activate() {
    Quillory::Abilities::PlayerAbility* a = Ability();
    // Only the owner's local client listens, and `subscribed` keeps a second Activate from adding
    // the handlers twice.
    if (!a || !a->ownerIsLocalPlayer || subscribed) return;
    CombatBulletEvents::BulletHit().Add(Engine::EventKey::Of(this), [this](const CombatBulletHitInfo& h) { OnBulletHit(h); }).Detach();
    subscribed = true;
    auto* holder = dynamic_cast<ICombatWeaponHolder*>(a->owner.Get());
    Engine::Component* weapon = holder ? holder->HeldWeapon() : nullptr;
    if (auto* zone = dynamic_cast<ICombatZoneWeaponHits*>(weapon)) {
        zone->AddHit(Engine::EventKey::Of(this), [this](Quillory::Match::ITargetable* t) { OnZoneHit(t); });
        // Remembered so that Deactivate unsubscribes from this weapon even if the player holds
        // another one by then.
        zoneWeapon = weapon;
    }
}

// Does nothing unless Activate subscribed, so it can be called repeatedly, as when OnDestroy
// follows a normal stop.
void CombatBulletHitMediatorAbilityComponent::Deactivate() {
    if (!subscribed) return;
    CombatBulletEvents::BulletHit().Remove(Engine::EventKey::Of(this));
    subscribed = false;
    if (auto* zone = dynamic_cast<ICombatZoneWeaponHits*>(zoneWeapon.Get())) zone->RemoveHit(Engine::EventKey::Of(this));
    zoneWeapon.Reset();
}

// Without a filter everything passes, even a hit on no damageable. With one, a null damageable is
// rejected before Check is called.
bool CombatBulletHitMediatorAbilityComponent::Accepts(IDamageable* d) const {
    CombatBaseFilter* f = executeOnDamageableFilter.Get();
    return !f || (d && f->Check(d));
}

// The event carries the hits of all bullets, so the owner and then the weapon are compared first.
// Hits from a weapon the player no longer holds are dropped.
void CombatBulletHitMediatorAbilityComponent::OnBulletHit(const CombatBulletHitInfo& hit) {
    Quillory::Abilities::PlayerAbility* a = Ability();
    if (!a || !hit.owner || !hit.owner->IsMine()) return;
    auto* holder = dynamic_cast<const ICombatWeaponHolder*>(a->owner.Get());
    if (!holder || hit.weapon != holder->HeldWeapon()) return;
    // Bullets fired before the ability was switched on never count.
    if (hit.launchTime < a->startTime) return;
    // Stored even when the filter then rejects the hit, so these fields describe the last hit
    // examined, not the last one that fired Execute.
    hitPosition = hit.position;
    hitDamageable = DamageableRef(hit.damageable);
    if (Accepts(hit.damageable.Get())) Execute.Invoke(nullptr, nullptr);
}

void CombatBulletHitMediatorAbilityComponent::OnZoneHit(Quillory::Match::ITargetable* target) {
    // The hit position stays that of the last bullet.
    auto* d = dynamic_cast<IDamageable*>(target);
    // A target that isn't a damageable is stored as null, and without a filter it still fires
    // Execute.
    hitDamageable = DamageableRef(d);
    if (Accepts(d)) Execute.Invoke(nullptr, nullptr);
}

}  // namespace CombatConstructionSystem
