#pragma once
#include <cstdint>

#include "progress/config/CatLevelRow.h"
#include "progress/data/ConfigTable.h"

namespace Quillory {

// The cat levelling: the highest level and the price of each level.
struct CharactersLevelingConfig {
    int32_t maxLevel = 10;
    ConfigTable<int32_t, CatLevelRow> levels;

    static const DataSystem::MemberTable<CharactersLevelingConfig>& Members() {
        static const auto table = DataSystem::MemberTable<CharactersLevelingConfig>()
                                      .Add("maxLevel", &CharactersLevelingConfig::maxLevel)
                                      .Add("levels", &CharactersLevelingConfig::levels);
        return table;
    }
};

}  // namespace Quillory
