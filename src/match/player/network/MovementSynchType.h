/*
 * Numbers the movement synchroniser variants explicitly, with zero meaning Old rather than none.
 */
#pragma once
#include <cstdint>

namespace Quillory::Match {

enum class MovementSynchType : int32_t { Old = 0, Adaptive = 1, ZTLike = 2, Prediction1 = 3, Prediction2 = 4 };

}  // namespace Quillory::Match
