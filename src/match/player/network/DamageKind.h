/*
 * Fixes the 32-bit numbers of damage kinds and dot types, zero being Common and None.
 */
#pragma once
#include <cstdint>

namespace Quillory::Match {

enum class DamageKind : int32_t { Common = 0, Fatal = 1, Suicide = 2, ReduceMaxHealth = 3 };
enum class DotType : int32_t { None = 0, Burn = 1, Poison = 2 };

}  // namespace Quillory::Match
