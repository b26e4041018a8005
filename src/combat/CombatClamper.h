#pragma once

namespace CombatConstructionSystem {

// Optional lower and upper bounds of a value.
struct CombatClamper {
    bool useMinClamp = false;
    float minClampValue = 0;
    bool useMaxClamp = false;
    float maxClampValue = 0;

    float Clamp(float v) const {
        const float lo = useMinClamp ? minClampValue : -3.4028235e38f;
        const float hi = useMaxClamp ? maxClampValue : 3.4028235e38f;
        if (v < lo) return lo;
        if (v > hi) return hi;
        return v;
    }
};

}  // namespace CombatConstructionSystem
