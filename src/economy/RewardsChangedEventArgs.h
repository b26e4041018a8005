#pragma once
#include <string>

namespace Quillory {

// Which provider's rewards changed.
struct RewardsChangedEventArgs {
    std::string ProviderName;
};

}  // namespace Quillory
