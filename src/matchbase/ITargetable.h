/*
 * Pure interface that joins an aim point and a target mark that can be switched to the damageable
 * behind them.
 */
#pragma once
#include <glm/glm.hpp>

namespace CombatConstructionSystem {
class IDamageable;
}

namespace Quillory::Match {

// What can be aimed at.
class ITargetable {
public:
    virtual ~ITargetable() = default;
    virtual CombatConstructionSystem::IDamageable* Damageable() const = 0;
    virtual void EnableTargetMark(bool on) = 0;
    virtual glm::vec3 AimPoint() const = 0;
};

}  // namespace Quillory::Match
