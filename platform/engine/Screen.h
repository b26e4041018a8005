#pragma once
#include <cstdint>

namespace Engine {

// Screen size of the current world (a portrait phone unless set).
struct ScreenState {
    int32_t width = 1080;
    int32_t height = 1920;
    float dpi = 420.0f;
};

class Screen {
public:
    static int32_t width();
    static int32_t height();
    static float dpi();
    static void SetResolution(int32_t width, int32_t height);
};

}  // namespace Engine
