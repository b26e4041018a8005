#pragma once
#include <string>

#include "combat/CombatEntity.h"
#include "combat/CombatEventExecution.h"
#include "combat/CombatParameter.h"
#include "matchbase/IDamageable.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// An entity with health that damage reaches, locally or from another client.
class CombatDamageableEntity : public CombatEntity, public IDamageable {
public:
    CombatParameter maxHealth{"MaxHealth", 0};
    CombatEventExecution OnKilledExecution{"OnKilled"};
    CombatEventExecution OnGetDamage{"OnGetDamage"};
    bool showPopupDamage = true;

    static void Register(Engine::ComponentRegistry& registry);

    void Bind(CombatUnit* unit, CombatEntity* entity) override;
    void Activate(IDamageable* target, bool standOnTarget, Engine::Transform* point, CombatEntity* parent,
                  bool keepOnTargetDeath) override;

    // Applied here, then sent to the other clients.
    void ApplyDamage(float amount, IDamageDealer* dealer, const DamageParams* parameters) override;
    // The local application; a negative amount heals. The death event fires only on the crossing
    // to 0 or below, so a late hit on a dead entity does not kill it again.
    void TakeDamage(float amount);
    // A damage amount received from the client that applied it.
    void ApplyReceivedDamage(float amount) { TakeDamage(amount); }
    float CurrentHealth() const { return currentHealth; }

    Engine::Transform* mainTransform() const override { return transform(); }
    bool IsKilled() const override { return currentHealth <= 0; }
    bool IsCanBeDamaged(IDamageDealer* dealer) const override;
    DamageableParameters Parameters() const override;
    std::string DamagableId() const override { return damagableId; }
    void SetDamagableId(std::string id) { damagableId = std::move(id); }

private:
    float currentHealth = 0;
    std::string damagableId;
};

}  // namespace CombatConstructionSystem
