#pragma once
#include <vector>

#include "platform/engine/Behaviour.h"

namespace CombatConstructionSystem {
class IDamageable;
}

namespace Quillory::Match {

// Gathers the damageables a range weapon hits.
class WeaponComponentRangeTargets : public Engine::Behaviour {
  public:
    virtual std::vector<CombatConstructionSystem::IDamageable*> GetTargets() = 0;
};

}  // namespace Quillory::Match
