#pragma once
#include "matchbase/DotType.h"

namespace CombatConstructionSystem {

// What travels with one damage.
struct DamageParams {
    bool isCritical = false;
    bool ownerOnly = false;
    DotType dotType = DotType::None;
};

}  // namespace CombatConstructionSystem
