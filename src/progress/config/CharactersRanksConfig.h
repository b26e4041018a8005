#pragma once
#include <cstdint>

#include "progress/config/RanksTable.h"
#include "progress/data/MemberTable.h"

namespace Quillory {

// The cat ranks: the highest rank and the trophies each rank needs.
struct CharactersRanksConfig {
    int32_t maxRank = 30;
    RanksTable ranks;

    static const DataSystem::MemberTable<CharactersRanksConfig>& Members() {
        static const auto table = DataSystem::MemberTable<CharactersRanksConfig>()
                                      .Add("maxRank", &CharactersRanksConfig::maxRank)
                                      .Add("ranks", &CharactersRanksConfig::ranks);
        return table;
    }
};

}  // namespace Quillory
