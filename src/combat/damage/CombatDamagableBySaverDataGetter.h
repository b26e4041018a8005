/*
 * Gives read access to what a CombatDamagableSaver has stored, so users of a damageable getter can
 * work with the saved one.
 */
#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/damage/CombatDamagableSaver.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The damageable a saver holds.
class CombatDamagableBySaverDataGetter : public CombatDamageableGetter {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatDamagableSaver> combatDamagableSaver;
    IDamageable* Get() override {
        CombatDamagableSaver* s = combatDamagableSaver.Get();
        // Reading does not trigger a save: the saver must have executed since its last reset.
        return s ? s->Saved() : nullptr;
    }
};

}  // namespace CombatConstructionSystem
