#pragma once
#include <cstdint>
#include <optional>

#include "economy/RewardsProviderBase.h"

namespace Quillory {

// A provider that refreshes on a timer.
class TimedRewardsProviderBase : public RewardsProviderBase {
public:
    // Seconds until the next refresh; none when it cannot be computed.
    virtual std::optional<int64_t> SecondsToRefresh() const = 0;
};

}  // namespace Quillory
