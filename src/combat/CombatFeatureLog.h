#pragma once
#include "core/logging/FeatureLogger.h"

namespace CombatConstructionSystem {

// The combat feature logger of the current world ("CombatSystem", enabled).
class CombatFeatureLog {
public:
    struct Statics {
        Core::FeatureLogger logger{"CombatSystem", true};
    };
    static Core::FeatureLogger& Logger();
    // Per-component trace lines; off in this build.
    static constexpr bool IsVerbose = false;
};

}  // namespace CombatConstructionSystem
