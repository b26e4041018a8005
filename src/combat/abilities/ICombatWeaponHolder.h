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
    virtual Engine::Component* CurrentWeapon() const = 0;
};

}  // namespace CombatConstructionSystem
