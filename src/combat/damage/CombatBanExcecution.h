/*
 * Asks the getter for a damageable when executed and, if it is a player, starts a combat ban of
 * `banTime` on it.
 */
#pragma once
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatExecution.h"
#include "combat/ICombatPlayerEntity.h"
#include "combat/damage/CombatDamageableKinds.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Bans the getter's player from combat for a while.
class CombatBanExcecution : public CombatExecution {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatDamageableGetter> damageableGetter;
    float banTime = 0;

protected:
    void OnExecute() override {
        CombatDamageableGetter* g = damageableGetter.Get();
        // A missing getter is reported as a setup error, unlike a target that isn't a player.
        if (!g) {
            SubLogger().LogError("CombatBanExecution needs damageable getter to stun it!");
            return;
        }
        // AsPlayer yields null for other kinds of damageable, which are passed over silently.
        if (ICombatPlayerEntity* p = CombatDamageableKinds::AsPlayer(g->Get())) p->StartCombatBan(banTime);
    }
};

}  // namespace CombatConstructionSystem
