#pragma once
#include <cstdint>

namespace Quillory {

// Compiles the game's shader variants once at start-up from "Shaders/ShaderVariants", when present.
class ShadersWarmup {
public:
    struct Statics {
        int32_t warmedVariants = 0;
        bool ran = false;
    };
    static void StartupShadersWarmup();
};

}  // namespace Quillory
