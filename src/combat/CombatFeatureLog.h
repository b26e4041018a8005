#pragma once
#include "core/FeatureLogger.h"

namespace CombatConstructionSystem {

// The combat feature logger of the current world ("CombatSystem", enabled).
class CombatFeatureLog {
public:
    struct Statics {
        Quillory::FeatureLogger logger{"CombatSystem", true};
    };
    static Quillory::FeatureLogger& Logger();
    // Per-component trace lines; off in this build.
    static constexpr bool IsVerbose = false;
};

}  // namespace CombatConstructionSystem
