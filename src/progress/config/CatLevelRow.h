/*
 * Holds the upgrade costs and the experience reward of one cat level, with defaults, and maps them
 * to their document keys.
 */
#pragma once
#include <cstdint>

#include "progress/data/MemberTable.h"

namespace Quillory {

// One level of the cat levelling table.
struct CatLevelRow {
    // The row does not know its own level: that is the key it is stored under in
    // CharactersLevelingConfig.
    int32_t cardsToUpgrade = 10;
    int32_t coinsToUpgrade = 50;
    int32_t expReward = 20;

    static const DataSystem::MemberTable<CatLevelRow>& Members() {
        static const auto table = DataSystem::MemberTable<CatLevelRow>()
                                      .Add("cardsToUpgrade", &CatLevelRow::cardsToUpgrade)
                                      .Add("coinsToUpgrade", &CatLevelRow::coinsToUpgrade)
                                      .Add("expReward", &CatLevelRow::expReward);
        return table;
    }
};

}  // namespace Quillory
