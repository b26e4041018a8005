/*
 * Passes a behaviour's idle flag to its world's FrameHooks, doing nothing when the world or the
 * hooks are absent.
 */
#include "platform/engine/UpdateIdle.h"

#include "platform/engine/Behaviour.h"
#include "platform/engine/FrameHooks.h"
#include "platform/engine/World.h"

namespace Engine {

void SetUpdateIdle(Behaviour& b, bool idle) {
    World* w = b.world();
    if (FrameHooks* hooks = w ? w->Find<FrameHooks>() : nullptr) hooks->SetUpdateIdle(&b, idle);
}

}  // namespace Engine
