#pragma once
#include <optional>

#include "core/logging/FeatureLogger.h"

namespace UIStyleSystem {

class UIStyleSystem {
public:
    struct Statics {
        std::optional<Core::FeatureLogger> logger;
    };
    // The "UIStyleSystem" feature logger of the current world, enabled when first made.
    static Core::FeatureLogger& Logger();
};

}  // namespace UIStyleSystem
