/*
 * Finds a dealer by asking a referenced damage handler; nothing is cached, so each Get asks anew.
 */
#pragma once
#include "combat/CombatDamageHandlerExecution.h"
#include "combat/damage/CombatDamageDealerGetter.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// The dealer of the damage a handler is handling.
class CombatDamageHandlerDealerGetter : public CombatDamageDealerGetter {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<CombatDamageHandlerExecution> damageHandler;
    // A missing reference is logged and gives null; otherwise the handler's answer is passed on as
    // it is.
    IDamageDealer* Get() override {
        if (auto* h = damageHandler.Get()) return h->HandledDamageDealer();
        SubLogger().LogError("Missed Damage Handler reference!");
        return nullptr;
    }
};

}  // namespace CombatConstructionSystem
