#pragma once
#include <string>

#include "combat/CombatParameterComponentSource.h"
#include "platform/engine/Json.h"

namespace CombatConstructionSystem {

// A catalogue entry: an effect name and the parameter it modifies.
struct CombatParameterEffect {
    std::string effectName;
    CombatParameterComponentSource effectDestParam;
};

void from_json(const Engine::Json& j, CombatParameterEffect& e);

}  // namespace CombatConstructionSystem
