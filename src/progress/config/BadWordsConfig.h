#pragma once
#include <string>
#include <vector>

#include "progress/data/ConfigTable.h"

namespace Quillory {

// Key -> list of words.
class BadWordsConfig : public ConfigTable<std::string, std::vector<std::string>> {
public:
    std::string TypeName() const override { return "BadWordsConfig"; }
};

}  // namespace Quillory
