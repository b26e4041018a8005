#pragma once
#include <cstdint>

namespace Core {
class PoolItemDealer;
}

namespace Quillory::Match {

class BaseWeapon;
class ITargetable;

// What a weapon asks of a player owner (mob owners do not implement it).
class IWeaponOwner {
  public:
    virtual ~IWeaponOwner() = default;
    // Stores the weapon and answers its id.
    virtual int32_t RegisterWeapon(BaseWeapon& weapon) = 0;
    virtual bool IsLocalPlayer() const = 0;
    // True when an active ability handled the attack in place of the weapon.
    virtual bool TryUseAbilityOnTarget(ITargetable* target) = 0;
    // The local player's character carries the modifier that keeps shots out of point-blank hits.
    virtual bool NoOverrideShootByDistance() const { return false; }
    // The bullets an active ability fires in place of the weapon's own; none: the weapon's.
    virtual Core::PoolItemDealer* AbilityBulletDealer() const { return nullptr; }
};

}  // namespace Quillory::Match
