#pragma once
#include <string>

#include "combat/CombatEntity.h"
#include "combat/IDamageable.h"

namespace CombatConstructionSystem {

// An entity with health that damage reaches, locally or from another client.
class CombatDamageableEntity : public CombatEntity, public IDamageable {
public:
    float maxHealth = 0;

    void Activate(IDamageable* target, bool standOnTarget, Engine::Transform* point, CombatEntity* parent,
                  bool keepOnTargetDeath) override;
    // A damage amount received from the client that applied it: the health falls by it.
    void ApplyReceivedDamage(float amount) { currentHealth -= amount; }
    float CurrentHealth() const { return currentHealth; }

    Engine::Transform* mainTransform() const override { return transform(); }
    bool IsKilled() const override { return currentHealth <= 0; }
    std::string DamagableId() const override { return damagableId; }
    void SetDamagableId(std::string id) { damagableId = std::move(id); }

private:
    float currentHealth = 0;
    std::string damagableId;
};

}  // namespace CombatConstructionSystem
