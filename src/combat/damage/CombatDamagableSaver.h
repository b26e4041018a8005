/*
 * Captures a damageable on execution and holds it for readers such as
 * CombatDamagableBySaverDataGetter, even if the source getter moves on to another.
 */
#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatExecution.h"
#include "combat/DamageableRef.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Saves the first damageable its getter gives until the reset.
class CombatDamagableSaver : public CombatExecution {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatDamageableGetter> combatDamageableGetter;
    IDamageable* Saved() const { return saved.Get(); }

protected:
    void OnExecute() override {
        // Without this guard a second execution would replace the saved damageable with the
        // getter's present one.
        if (saved) return;
        if (CombatDamageableGetter* g = combatDamageableGetter.Get()) saved = DamageableRef(g->Get());
    }
    // The empty reference is what lets the next execution save again.
    void OnReset() override { saved = DamageableRef(); }

private:
    DamageableRef saved;
};

}  // namespace CombatConstructionSystem
