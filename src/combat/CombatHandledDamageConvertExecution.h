/*
 * Rewrites the damage a handler holds: the body reads it, passes it through the referenced
 * calculation and writes the result back to the same handler.
 */
#pragma once
#include "combat/CombatDamageHandlerExecution.h"
#include "combat/CombatExecution.h"
#include "combat/CombatParameterCalculation.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Converts a handled damage; may only run from a damage handler's "HandleDamage" event.
class CombatHandledDamageConvertExecution : public CombatExecution {
public:
    Engine::Ref<CombatDamageHandlerExecution> damageHandler;
    Engine::Ref<CombatParameterCalculation> calculation;

    static void Register(Engine::ComponentRegistry& registry);

    // Lets code that holds a plain CombatExecution recognise this kind without a cast.
    bool IsHandledDamageConvert() const override { return true; }

protected:
    void OnExecute() override {
        CombatDamageHandlerExecution* h = damageHandler.Get();
        CombatParameterCalculation* c = calculation.Get();
        // With either reference missing, the handler's damage stays as it was.
        if (h && c) h->SetHandledDamage(c->Apply(h->HandledDamage()));
    }
};

}  // namespace CombatConstructionSystem
