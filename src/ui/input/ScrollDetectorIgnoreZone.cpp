/*
 * Gives access to the zone events of the current world and registers the zone's tags and
 * rectangles. Both accessors look the world up at each call, so a handler has to be removed while
 * the world it was added in is current.
 */
#include "ui/input/ScrollDetectorIgnoreZone.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "ui/RefList.h"

namespace Quillory::UI {

Engine::Event<ScrollDetectorIgnoreZone*>& ScrollDetectorIgnoreZone::onEnableIgnoreZone() {
    return Engine::World::Current().Statics<ScrollDetectorIgnoreZone>().onEnableIgnoreZone;
}
Engine::Event<ScrollDetectorIgnoreZone*>& ScrollDetectorIgnoreZone::onDisableIgnoreZone() {
    return Engine::World::Current().Statics<ScrollDetectorIgnoreZone>().onDisableIgnoreZone;
}

void ScrollDetectorIgnoreZone::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ScrollDetectorIgnoreZone>("ScrollDetectorIgnoreZone")
        .Field("tags", &ScrollDetectorIgnoreZone::tags)
        .Setter("ingnoreRects", RefList(&ScrollDetectorIgnoreZone::ingnoreRects));
}

}  // namespace Quillory::UI
