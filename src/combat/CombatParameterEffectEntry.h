#pragma once
#include <cstdint>
#include <string>

namespace CombatConstructionSystem {

// One active effect on a unit.
struct CombatParameterEffectEntry {
    std::string holderComponentId;
    std::string holderParamName;
    std::string effectName;
    float value = 1;
    float duration = -1;  // negative: permanent
    int32_t sourceId = -1;
    float startTime = 0;
};

}  // namespace CombatConstructionSystem
