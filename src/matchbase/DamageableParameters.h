#pragma once
#include <functional>

namespace CombatConstructionSystem {

// The health values of a damageable, read by health bars and bots.
struct DamageableParameters {
    std::function<float()> maxHealth = [] { return 0.0f; };
    std::function<float()> currentHealth = [] { return 0.0f; };
    std::function<bool()> isProtected = [] { return false; };
};

}  // namespace CombatConstructionSystem
