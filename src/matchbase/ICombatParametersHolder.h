#pragma once
#include <string>

namespace CombatConstructionSystem {

// A component that answers parameter reads by name.
class ICombatParametersHolder {
public:
    virtual ~ICombatParametersHolder() = default;
    virtual bool GetCombatParameterValue(const std::string& name, float& value) = 0;
};

}  // namespace CombatConstructionSystem
