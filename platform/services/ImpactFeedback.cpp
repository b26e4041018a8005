/*
 * Records impulses with the world's real time; while the service is unavailable, calls are dropped
 * without an error.
 */
#include "platform/services/ImpactFeedback.h"

#include "platform/engine/World.h"

namespace Services {

ImpactFeedback& ImpactFeedback::Current() { return Engine::World::Current().Get<ImpactFeedback>(); }

void ImpactFeedback::Impact(ImpactStyle style) {
    if (!available) return;
    impulses.push_back({style, Engine::World::Current().TimeData().realtimeSinceStartup});
}

}  // namespace Services
