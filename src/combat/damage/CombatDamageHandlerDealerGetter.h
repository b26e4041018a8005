#pragma once
#include "combat/CombatDamageHandlerExecution.h"
#include "combat/damage/CombatDamageDealerGetter.h"

namespace CombatConstructionSystem {

// The dealer of the damage a handler is handling.
class CombatDamageHandlerDealerGetter : public CombatDamageDealerGetter {
public:
    Engine::Ref<CombatDamageHandlerExecution> damageHandler;
    IDamageDealer* Get() override {
        if (auto* h = damageHandler.Get()) return h->HandledDamageDealer();
        SubLogger().LogError("Missed Damage Handler reference!");
        return nullptr;
    }
};

}  // namespace CombatConstructionSystem
