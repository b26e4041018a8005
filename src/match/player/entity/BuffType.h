#pragma once
#include <cstdint>

namespace Quillory::Match {

// The kinds of buff a receiver's multipliers are kept for.
enum class BuffType : int32_t {
    None = 0,
    WalkSpeed = 1,
    Damage = 2,
    DamagePack = 3,
    ReloadSpeed = 4,
    MaxHealth = 5,
    ShootingRange = 6,
    BulletSpeed = 7,
    AmmoForShoot = 8,
    FireRate = 9,
    WalkSpeedFromEnemy = 10,
    FireRateFromEnemy = 11,
    TargetingDistance = 12,
    MinAmmoForShoot = 13,
    RotationSpeed = 14,
};

}  // namespace Quillory::Match
