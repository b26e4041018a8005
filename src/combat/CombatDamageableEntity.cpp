#include "combat/CombatDamageableEntity.h"

namespace CombatConstructionSystem {

void CombatDamageableEntity::Activate(IDamageable* t, bool stand, Engine::Transform* point, CombatEntity* parent,
                                      bool keep) {
    currentHealth = maxHealth;
    CombatEntity::Activate(t, stand, point, parent, keep);
}

}  // namespace CombatConstructionSystem
