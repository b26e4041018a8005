#pragma once
#include <memory>

#include "core/tools/TagSet.h"

namespace Quillory {

// The providers' names, which are also their rewards' first tag.
struct RewardProviderTags {
    static constexpr const char* kCats = "provider.cats";
    static constexpr const char* kGameSlots = "provider.gameslots";
    static std::unique_ptr<ZAZozidur::TagSet> Cats() { return std::make_unique<ZAZozidur::TagSet>(std::string(kCats)); }
    static std::unique_ptr<ZAZozidur::TagSet> GameSlots() {
        return std::make_unique<ZAZozidur::TagSet>(std::string(kGameSlots));
    }
};

}  // namespace Quillory
