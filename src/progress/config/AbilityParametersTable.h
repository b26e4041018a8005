#pragma once
#include <cstdint>
#include <string>

#include <tsl/ordered_map.h>

#include "progress/data/ConfigTable.h"

namespace Quillory {

// Parameter name -> (level -> value).
class AbilityParametersTable : public ConfigTable<std::string, tsl::ordered_map<int32_t, float>> {
public:
    std::string TypeName() const override { return "AbilityParametersTable"; }

    // Present only when both the parameter and the level are; logs nothing.
    bool TryGet(const std::string& parameter, int32_t level, float& value) const {
        const auto* levels = Find(parameter);
        if (!levels) return false;
        auto it = levels->find(level);
        if (it == levels->end()) return false;
        value = it->second;
        return true;
    }
};

}  // namespace Quillory
