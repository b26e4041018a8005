#pragma once
#include <cstdint>
#include <string>

namespace Animation {

// A named call at a time (seconds) of a clip, with its optional arguments.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    int32_t intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter;
};

}  // namespace Animation
