#pragma once

namespace CombatConstructionSystem {

class ICombatAmmoBar;

// A player entity with a reload bar; the player actor implements it.
class ICombatAmmoBarOwner {
public:
    virtual ~ICombatAmmoBarOwner() = default;
    // None while the player has no bar.
    virtual ICombatAmmoBar* AmmoBar() = 0;
};

}  // namespace CombatConstructionSystem
