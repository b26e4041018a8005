#pragma once
#include <cstdint>
#include <string>

#include "combat/CombatEffectType.h"

namespace CombatConstructionSystem {

// How a new mark combines with one of the same dealer that is already there.
enum class MarkStackType : int32_t { StackMark = 0, ReplaceMark = 1, StackTime = 2, StackMarkAndResetTime = 3 };

// One entry of the marks list.
struct MarkInfo {
    std::string name;
    MarkStackType stackType = MarkStackType::StackMark;
    CombatEffectType combatEffectType = CombatEffectType::None;
    bool considerNetworkTime = true;
    bool synchViaServer = false;
};

}  // namespace CombatConstructionSystem
