/*
 * Registers the snowball bullet on top of the shared bullet fields, adding just the reference to
 * its scale tween.
 */
#include "match/player/weapons/SnowballBullet.h"

#include "match/player/weapons/BaseWeapon.h"
#include "platform/tween/TweenScale.h"

namespace Quillory::Match {

void SnowballBullet::Register(Engine::ComponentRegistry& registry) {
    RegisterBulletFields<SnowballBullet>(registry, "SnowballBullet").Reference("tweenScale", &SnowballBullet::tweenScale);
}

}  // namespace Quillory::Match
