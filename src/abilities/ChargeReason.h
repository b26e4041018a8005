#pragma once
#include <cstdint>

namespace Quillory::AbilitySystem {

// Why the ability charge changed.
enum class ChargeReason : int32_t { Reduce = 0, Damage = 1, Passive = 2, Respawn = 3 };

}  // namespace Quillory::AbilitySystem
