/*
 * Declares a counting execution whose count can also be read as a combat parameter, so that the
 * events it fires can use the current number.
 */
#pragma once
#include <cstdint>
#include <string>

#include "combat/CombatExecution.h"
#include "combat/CombatParameter.h"
#include "combat/ICombatParametersHolder.h"

namespace Engine {
class ComponentRegistry;
}

namespace CombatConstructionSystem {

// Counts its runs and compares the count with an end value; answers "CurrentValue".
class CombatCounterExecution : public CombatExecution, public ICombatParametersHolder {
public:
    bool onlyEquals = false;
    // The default of 1 makes the very first run a success. Bind has to initialize the parameter
    // before OnExecute reads it.
    CombatParameter valueForEndCounter{"ValueForEndCounter", 1};
    CombatEventExecution OnSuccesCounterEventExecution{"OnSuccesCounterEventExecution"};
    CombatEventExecution OnFailCounterEventExecution{"OnFailCounterEventExecution"};

    static void Register(Engine::ComponentRegistry& registry);

    void Bind(CombatUnit* unit, CombatEntity* entity) override;
    bool GetCombatParameterValue(const std::string& name, float& value) override;
    int32_t Counter() const { return counter; }

protected:
    void OnExecute() override;
    void OnReset() override { counter = 0; }

private:
    // Raised before the events fire, so an event that reads it already sees the current run
    // included.
    int32_t counter = 0;
};

}  // namespace CombatConstructionSystem
