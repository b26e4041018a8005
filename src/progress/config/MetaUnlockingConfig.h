/*
 * Maps unlock keys to whole-number prices, leaving storage and lookup to ConfigTable.
 */
#pragma once
#include <cstdint>
#include <string>

#include "progress/data/ConfigTable.h"

namespace Quillory {

// Unlock key -> price.
class MetaUnlockingConfig : public ConfigTable<std::string, int32_t> {
public:
    std::string TypeName() const override { return "MetaUnlockingConfig"; }
};

}  // namespace Quillory
