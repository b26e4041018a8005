#pragma once

namespace CombatConstructionSystem {

// One of a projectile's pair of looks (teammates' or enemies'); the character visuals implement it.
class IBulletVisualSettings {
public:
    virtual ~IBulletVisualSettings() = default;
    virtual void SetActive(bool active, bool clearTrails) = 0;
    virtual bool IsActive() const = 0;
    virtual void SetLengthScale(float k) = 0;
};

}  // namespace CombatConstructionSystem
