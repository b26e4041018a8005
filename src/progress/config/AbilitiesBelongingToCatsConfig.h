#pragma once
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "progress/data/ConfigTable.h"

namespace Quillory {

// Cat name -> (level -> names of the abilities the cat has from that level).
class AbilitiesBelongingToCatsConfig
    : public ConfigTable<std::string, tsl::ordered_map<int32_t, std::vector<std::string>>> {
public:
    std::string TypeName() const override { return "AbilitiesBelongingToCatsConfig"; }
};

}  // namespace Quillory
