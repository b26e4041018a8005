#pragma once
#include <memory>
#include <string>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include "economy/shop/OfferContextCondition.h"

namespace Quillory {

// Creates and activates the context conditions not yet completed nor already watched.
class ContextConditionFactory {
public:
    using Active = tsl::ordered_map<ContextConditionKind, tsl::ordered_map<std::string, std::unique_ptr<OfferContextCondition>>>;

    static void Build(const tsl::ordered_map<std::string, ItemConditionData>& items,
                      const tsl::ordered_map<std::string, StatConditionConfig>& stats,
                      const tsl::ordered_set<std::string>& completed, Active& active);
};

}  // namespace Quillory
