/*
 * Keeps one damageable that a caller puts in with Store and hands it back to blocks that read it
 * through Get.
 */
#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/DamageableRef.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// A stored damageable.
class CombatDamageableContainer : public CombatDamageableGetter {
public:
    static void Register(Engine::ComponentRegistry& registry);

    IDamageable* Get() override { return stored.Get(); }
    // Each Store replaces the earlier one.
    void Store(IDamageable* d) { stored = DamageableRef(d); }

private:
    DamageableRef stored;
};

}  // namespace CombatConstructionSystem
