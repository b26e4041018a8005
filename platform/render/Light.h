#pragma once
#include <cstdint>

#include "platform/engine/Behaviour.h"

namespace Render {

enum class LightShadows : int32_t { None = 0, Hard = 1, Soft = 2 };

// A light's settings as a renderer would read them.
class Light : public Engine::Behaviour {
public:
    LightShadows shadows = LightShadows::None;
    // -1: the quality settings' resolution.
    int32_t shadowCustomResolution = -1;
    float intensity = 1.0f;
};

}  // namespace Render
