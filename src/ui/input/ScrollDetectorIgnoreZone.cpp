#include "ui/input/ScrollDetectorIgnoreZone.h"

#include "platform/engine/World.h"

namespace Quillory::UI {

Engine::Event<ScrollDetectorIgnoreZone*>& ScrollDetectorIgnoreZone::onEnableIgnoreZone() {
    return Engine::World::Current().Statics<ScrollDetectorIgnoreZone>().onEnableIgnoreZone;
}
Engine::Event<ScrollDetectorIgnoreZone*>& ScrollDetectorIgnoreZone::onDisableIgnoreZone() {
    return Engine::World::Current().Statics<ScrollDetectorIgnoreZone>().onDisableIgnoreZone;
}

}  // namespace Quillory::UI
