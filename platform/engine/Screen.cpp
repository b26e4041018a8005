/*
 * Answers screen queries from the ScreenState of whichever world is current at the time of the
 * call, so nothing is cached here.
 */
#include "platform/engine/Screen.h"

#include "platform/engine/World.h"

namespace Engine {

int32_t Screen::width() { return World::Current().Get<ScreenState>().width; }
int32_t Screen::height() { return World::Current().Get<ScreenState>().height; }
float Screen::dpi() { return World::Current().Get<ScreenState>().dpi; }
void Screen::SetResolution(int32_t w, int32_t h) {
    auto& s = World::Current().Get<ScreenState>();
    s.width = w;
    s.height = h;
}

// Without a set area the rectangle follows later SetResolution calls; a set one is returned
// unscaled.
ScreenRect Screen::safeArea() {
    const auto& s = World::Current().Get<ScreenState>();
    if (s.safeArea) return *s.safeArea;
    return {0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)};
}
void Screen::SetSafeArea(std::optional<ScreenRect> area) { World::Current().Get<ScreenState>().safeArea = area; }

}  // namespace Engine
