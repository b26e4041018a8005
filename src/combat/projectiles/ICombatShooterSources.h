#pragma once

namespace Core {
class PoolItemDealer;
}

namespace CombatConstructionSystem {

// What a projectile asks of the player entity that shot it; the player actor implements it.
class ICombatShooterSources {
public:
    virtual ~ICombatShooterSources() = default;
    // In the local player's team.
    virtual bool IsLocalTeam() const = 0;
    // The bullet pool that one of the player's active abilities supplies in place of the weapon's.
    virtual Core::PoolItemDealer* AbilityBulletDealer() const { return nullptr; }
};

}  // namespace CombatConstructionSystem
