#pragma once
#include "combat/CombatExecution.h"
#include "combat/CombatUnit.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// A death handler of a unit: the dying actor runs it and reads whether to skip the death and
// with what health to revive.
class CombatDeathHandlerExecution : public CombatExecution {
public:
    CombatEventExecution handleDeathExecution{"HandleDeath"};
    bool interuptDeath = false;
    bool setHealthOnRevive = false;
    float healthOnRevive = 100;

    static void Register(Engine::ComponentRegistry& registry);

    virtual void HandleDeath() {
        if (IsExecuted()) handleDeathExecution.Invoke(this, nullptr);
    }

protected:
    void OnExecute() override {
        if (CombatUnit* u = GetCombatUnit()) u->AddDeathHandler(this);
    }
    void OnReset() override {
        if (CombatUnit* u = GetCombatUnit()) u->RemoveDeathHandler(this);
    }
};

}  // namespace CombatConstructionSystem
