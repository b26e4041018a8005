#pragma once

namespace Engine {
class Component;
}

namespace CombatConstructionSystem {

// A player entity's current weapon, as the ability bridges compare it and listen to it; the player
// actor implements it.
class ICombatWeaponHolder {
public:
    virtual ~ICombatWeaponHolder() = default;
    // Not CurrentWeapon: the player entity already answers that name with its network weapon.
    virtual Engine::Component* HeldWeapon() const = 0;
};

}  // namespace CombatConstructionSystem
