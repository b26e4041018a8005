#pragma once
#include <cstdint>

namespace Tweening {

enum class Ease : int32_t {
    Linear = 0, InQuad = 1, OutQuad = 2, InOutQuad = 3, InCubic = 4, OutCubic = 5, InOutCubic = 6,
    InSine = 7, OutSine = 8, InOutSine = 9, OutBack = 10, InBounce = 11, OutBounce = 12
};

// Easing curves over 0..1.
class Easing {
public:
    static float Evaluate(Ease ease, float t);
};

}  // namespace Tweening
