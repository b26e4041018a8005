#pragma once
#include <cstdint>
#include <optional>

namespace Engine {

// A rectangle in screen pixels, measured from the bottom-left corner.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    float yMax() const { return y + height; }
};

// Screen size of the current world (a portrait phone unless set).
struct ScreenState {
    int32_t width = 1080;
    int32_t height = 1920;
    float dpi = 420.0f;
    // The part not covered by notches and rounded corners; none means the whole screen.
    std::optional<ScreenRect> safeArea;
};

class Screen {
public:
    static int32_t width();
    static int32_t height();
    static float dpi();
    static void SetResolution(int32_t width, int32_t height);
    static ScreenRect safeArea();
    static void SetSafeArea(std::optional<ScreenRect> area);
};

}  // namespace Engine
