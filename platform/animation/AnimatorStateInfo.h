#pragma once
#include <cstdint>
#include <string_view>

namespace Animation {

// The current state of one layer: names as hashes, time normalised to the clip's length
// (the integer part counts completed passes).
struct AnimatorStateInfo {
    int32_t shortNameHash = 0;
    int32_t fullPathHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;
    float speedMultiplier = 1.0f;
    bool loop = false;
    // Matches the state's name or its "Layer.State" path.
    bool IsName(std::string_view name) const;
};

}  // namespace Animation
