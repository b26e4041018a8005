#pragma once
#include "core/logging/FeatureLogger.h"

namespace Quillory {

// The tap-rewards feature's logger; reachable while the rewards manager holds it.
class RewardsLogger : public Core::FeatureLogger {
public:
    RewardsLogger() : Core::FeatureLogger("tap-rewards", true) {}
};

}  // namespace Quillory
