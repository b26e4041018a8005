#pragma once

namespace CombatConstructionSystem {

class IDamageable;
class ICombatPlayerEntity;

// What kind of actor a damageable is: a player entity, a mob (registered as one) or a prop.
class CombatDamageableKinds {
public:
    static ICombatPlayerEntity* AsPlayer(IDamageable* d);
    static bool IsMob(IDamageable* d);
    static bool IsProp(IDamageable* d);
};

}  // namespace CombatConstructionSystem
