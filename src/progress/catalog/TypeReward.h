#pragma once
#include <cstdint>

namespace Quillory {

// The track of a battle-pass reward.
enum class TypeReward : int32_t { Free = 0, Paid = 1 };

}  // namespace Quillory
