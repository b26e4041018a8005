#pragma once
#include <string>

#include "progress/config/CatStatsRow.h"
#include "progress/data/ConfigTable.h"

namespace Quillory {

// Cat name -> (level -> combat values).
class CharactersBalanceConfig : public ConfigTable<std::string, ConfigTable<int32_t, CatStatsRow>> {
public:
    std::string TypeName() const override { return "CharactersBalanceConfig"; }
};

}  // namespace Quillory
