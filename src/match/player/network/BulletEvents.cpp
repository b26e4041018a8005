/*
 * Gives callers the BulletEvents instance that the passed world's Get returns.
 */
#include "match/player/network/BulletEvents.h"

#include "platform/engine/World.h"

namespace Quillory::Match {

BulletEvents& BulletEvents::Of(Engine::World& world) {
    return world.Get<BulletEvents>();
}

}  // namespace Quillory::Match
