#include "combat/abilities/CombatBulletHitMediatorAbilityComponent.h"

#include "combat/CombatBaseFilter.h"
#include "combat/IDamageDealer.h"
#include "combat/abilities/CombatBulletEvents.h"
#include "combat/abilities/ICombatWeaponHolder.h"

namespace CombatConstructionSystem {

void CombatBulletHitMediatorAbilityComponent::Activate() {
    Quillory::Abilities::PlayerAbility* a = Ability();
    if (!a || !a->ownerIsLocalPlayer || subscribed) return;
    CombatBulletEvents::BulletHit().Add(Engine::EventKey::Of(this), [this](const CombatBulletHitInfo& h) { OnBulletHit(h); });
    subscribed = true;
}

void CombatBulletHitMediatorAbilityComponent::Deactivate() {
    if (!subscribed) return;
    CombatBulletEvents::BulletHit().Remove(Engine::EventKey::Of(this));
    subscribed = false;
}

bool CombatBulletHitMediatorAbilityComponent::Accepts(IDamageable* d) const {
    CombatBaseFilter* f = executeOnDamageableFilter.Get();
    return !f || (d && f->Check(d));
}

void CombatBulletHitMediatorAbilityComponent::OnBulletHit(const CombatBulletHitInfo& hit) {
    Quillory::Abilities::PlayerAbility* a = Ability();
    if (!a || !hit.owner || !hit.owner->IsMine()) return;
    auto* holder = dynamic_cast<const ICombatWeaponHolder*>(a->owner);
    if (!holder || hit.weapon != holder->CurrentWeapon()) return;
    // Bullets fired before the ability was switched on never count.
    if (hit.launchTime < a->startTime) return;
    hitPosition = hit.position;
    hitDamageable = DamageableRef(hit.damageable);
    if (Accepts(hit.damageable)) Execute.Invoke(nullptr, nullptr);
}

}  // namespace CombatConstructionSystem
