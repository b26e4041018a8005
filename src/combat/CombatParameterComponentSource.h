#pragma once
#include <string>

namespace CombatConstructionSystem {

// Names a parameter of a component of the same unit: its combat id and the name to ask it.
struct CombatParameterComponentSource {
    std::string holderComponentID;
    std::string holderParamName;
};

}  // namespace CombatConstructionSystem
