#pragma once

namespace Engine {
class Component;
}

namespace CombatConstructionSystem {

// A player entity's current weapon, as the ability bridges compare it; the player actor implements it.
class ICombatWeaponHolder {
public:
    virtual ~ICombatWeaponHolder() = default;
    virtual const Engine::Component* CurrentWeapon() const = 0;
};

}  // namespace CombatConstructionSystem
