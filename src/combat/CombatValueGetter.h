#pragma once
#include <string>

#include "combat/CombatComponent.h"
#include "combat/ICombatParametersHolder.h"

namespace CombatConstructionSystem {

// Answers a number; as a parameter holder it answers the name "Value".
class CombatValueGetter : public CombatComponent, public ICombatParametersHolder {
public:
    bool GetCombatParameterValue(const std::string& name, float& value) override {
        if (name == "Value") {
            value = Get();
            return true;
        }
        value = 0;
        return false;
    }
    virtual float Get() = 0;
};

}  // namespace CombatConstructionSystem
