/*
 * Numbers the effect kinds as fixed 32-bit values, zero meaning none.
 */
#pragma once
#include <cstdint>

namespace CombatConstructionSystem {

enum class CombatEffectType : int32_t { None = 0, Stun = 1, LockInput = 2 };

}  // namespace CombatConstructionSystem
