#include "match/player/weapons/SnowballBullet.h"

#include "match/player/weapons/BaseWeapon.h"

namespace Quillory::Match {

void SnowballBullet::Register(Engine::ComponentRegistry& registry) { RegisterBulletFields<SnowballBullet>(registry, "SnowballBullet"); }

}  // namespace Quillory::Match
