#pragma once
#include "core/tools/AverageCounter.h"

namespace Core {

// The developer frame counter's running average, under every subsystem so the match code can use
// it: the game modes average frame rate and ping with it. The overlay itself is a developer tool.
class FPSCounter {
public:
    using AverageCounter = Core::AverageCounter;
};

}  // namespace Core
