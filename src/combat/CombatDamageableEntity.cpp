/*
 * Gives an entity health that is filled on activation and lowered by damage. ApplyDamage sends the
 * amount through the unit and then takes it locally, while received damage goes straight to
 * TakeDamage and is not sent again.
 */
#include "combat/CombatDamageableEntity.h"

#include "combat/CombatFields.h"
#include "combat/CombatUnit.h"
#include "platform/engine/GameObject.h"

namespace CombatConstructionSystem {

void CombatDamageableEntity::Register(Engine::ComponentRegistry& registry) {
    Fields<CombatDamageableEntity>(registry, "CombatDamageableEntity")
        .Entity()
        .Param("maxHealth", &CombatDamageableEntity::maxHealth)
        .Event("OnKilledExecution", &CombatDamageableEntity::OnKilledExecution)
        .Event("OnGetDamage", &CombatDamageableEntity::OnGetDamage)
        .Value("showPopupDamage", &CombatDamageableEntity::showPopupDamage);
}

void CombatDamageableEntity::Bind(CombatUnit* unit, CombatEntity* entity) {
    CombatEntity::Bind(unit, entity);
    maxHealth.Initialize(this);
}

void CombatDamageableEntity::Activate(IDamageable* t, bool stand, Engine::Transform* point, CombatEntity*, bool) {
    // A damageable entity standing on a target always goes with that target's death.
    CombatEntity::Activate(t, stand, point, nullptr, false);
    // Every activation refills the health, so an entity that is used again does not start with
    // what its last use left.
    currentHealth = maxHealth.Value();
}

bool CombatDamageableEntity::IsCanBeDamaged(IDamageDealer*) const { return currentHealth > 0 && IsActivated(); }

DamageableParameters CombatDamageableEntity::Parameters() const {
    DamageableParameters p;
    // The callbacks hold a Ref instead of a raw pointer and answer 0 once the entity is gone,
    // because they may be called after its lifetime.
    const Engine::Ref<CombatDamageableEntity> self(const_cast<CombatDamageableEntity*>(this));
    p.maxHealth = [self] { auto* e = self.Get(); return e ? e->maxHealth.Value() : 0.0f; };
    p.currentHealth = [self] { auto* e = self.Get(); return e ? e->currentHealth : 0.0f; };
    return p;
}

void CombatDamageableEntity::ApplyDamage(float amount, IDamageDealer*, const DamageParams*) {
    if (currentHealth <= 0) return;
    if (CombatUnit* unit = GetCombatUnit()) unit->SendDamage(this, amount);
    TakeDamage(amount);
}

void CombatDamageableEntity::TakeDamage(float amount) {
    const bool wasAlive = currentHealth > 0;
    currentHealth -= amount;
    OnGetDamage.Invoke(this, nullptr);
    // Health is read again after OnGetDamage, so healing done inside that event can still prevent
    // the kill. It is not clamped: 10 minus a hit of 15 leaves -5.
    if (wasAlive && currentHealth <= 0) OnKilledExecution.Invoke(this, nullptr);
}

}  // namespace CombatConstructionSystem
