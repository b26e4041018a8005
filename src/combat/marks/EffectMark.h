#pragma once
#include <string>

#include "combat/CombatEffectType.h"

namespace CombatConstructionSystem {

// One mark on a damageable; a time of 0 or less makes it untimed (it never expires).
struct EffectMark {
    EffectMark() = default;
    EffectMark(std::string name, double t, CombatEffectType type, bool viaServer)
        : markType(std::move(name)),
          time(t > 0 ? t : -1),
          maxTime(t > 0 ? t : -1),
          combatEffectType(type),
          synchViaServer(viaServer) {}

    std::string markType;
    double time = -1;
    double maxTime = -1;
    CombatEffectType combatEffectType = CombatEffectType::None;
    bool synchViaServer = false;
};

}  // namespace CombatConstructionSystem
