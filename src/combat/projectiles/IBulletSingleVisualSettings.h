#pragma once

namespace CombatConstructionSystem {

// A projectile's one tinted look, coloured for teammates or for enemies.
class IBulletSingleVisualSettings {
public:
    virtual ~IBulletSingleVisualSettings() = default;
    virtual void SetActive(bool active, bool teammateColours) = 0;
};

}  // namespace CombatConstructionSystem
