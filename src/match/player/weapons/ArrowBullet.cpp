/*
 * Registers the arrow bullet under its own name with the shared bullet fields.
 */
#include "match/player/weapons/ArrowBullet.h"

#include "match/player/weapons/BaseWeapon.h"

namespace Quillory::Match {

void ArrowBullet::Register(Engine::ComponentRegistry& registry) { RegisterBulletFields<ArrowBullet>(registry, "ArrowBullet"); }

}  // namespace Quillory::Match
