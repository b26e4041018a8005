/*
 * Gathers the registration of this module's weapons, bullets and their helper components in one
 * call, so that the caller needs to know only the module and not the separate kinds.
 */
#include "match/player/weapons/MatchPlayerWeaponsModule.h"

#include "match/player/weapons/AmmoController.h"
#include "match/player/weapons/ArrowBullet.h"
#include "match/player/weapons/ToxicBullet.h"
#include "match/player/weapons/BaseBullet.h"
#include "match/player/weapons/BulletComponentScaleDamageMuliplier.h"
#include "match/player/weapons/SnowballBullet.h"
#include "match/player/weapons/BoxDamageWeapon.h"
#include "match/player/weapons/MultiShotgunWeapon.h"
#include "match/player/weapons/RadiusDamageWeapon.h"
#include "match/player/weapons/RangeDamageWeapon.h"
#include "match/player/weapons/ShotgunWeapon.h"
#include "match/player/weapons/SingleShotWeapon.h"
#include "match/player/weapons/TargetShotgunWeapon.h"
#include "match/player/weapons/WeaponComponentBoxCastRangeTargets.h"
#include "match/player/weapons/WeaponComponentColliderRangeTargets.h"

namespace Quillory::Match {

// Each class describes its own name and fields in its static Register; this function only passes
// the registry on. A new kind in this module needs its own line here as well as its Register. The
// shared bases BaseWeapon, BaseShootWeapon and BaseZoneDamageWeapon have no line, because their
// template fields are registered by the concrete kinds, through RegisterFields or by name.
void MatchPlayerWeaponsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    SingleShotWeapon::Register(registry);
    ShotgunWeapon::Register(registry);
    MultiShotgunWeapon::Register(registry);
    BoxDamageWeapon::Register(registry);
    BaseBullet::Register(registry);
    ArrowBullet::Register(registry);
    ToxicBullet::Register(registry);
    SnowballBullet::Register(registry);
    BulletComponentScaleDamageMuliplier::Register(registry);
    AmmoController::Register(registry);
    RadiusDamageWeapon::Register(registry);
    RangeDamageWeapon::Register(registry);
    TargetShotgunWeapon::Register(registry);
    WeaponComponentBoxCastRangeTargets::Register(registry);
    WeaponComponentColliderRangeTargets::Register(registry);
}

}  // namespace Quillory::Match
