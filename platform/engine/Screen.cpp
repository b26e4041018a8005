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

}  // namespace Engine
