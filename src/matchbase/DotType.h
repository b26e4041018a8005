#pragma once
#include <cstdint>

namespace CombatConstructionSystem {

// The damage-over-time kind that caused a damage.
enum class DotType : int32_t { None = 0, Burn = 1, Poison = 2 };

}  // namespace CombatConstructionSystem
