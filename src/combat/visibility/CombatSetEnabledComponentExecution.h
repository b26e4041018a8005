/*
 * Sets a behaviour's enabled flag to a configured value on execute and to the negated value on
 * reset.
 */
#pragma once
#include "combat/CombatExecution.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Enables or disables a component; the reset does the opposite.
class CombatSetEnabledComponentExecution : public CombatExecution {
public:
    Engine::Ref<Engine::Behaviour> target;
    bool enabledValue = false;

    static void Register(Engine::ComponentRegistry& registry);

protected:
    void OnExecute() override {
        if (auto* t = target.Get()) t->SetEnabled(enabledValue);
    }
    // The earlier state is not remembered: with enabledValue false, a behaviour that was already
    // disabled before the run is enabled by the reset.
    void OnReset() override {
        if (auto* t = target.Get()) t->SetEnabled(!enabledValue);
    }
};

}  // namespace CombatConstructionSystem
