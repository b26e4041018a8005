/*
 * Holds the experience and the gem and card amounts of one player level, and maps them to their
 * document keys.
 */
#pragma once
#include <cstdint>

#include "progress/data/MemberTable.h"

namespace Quillory {

// One level of the player levelling table.
struct PlayerLevelRow {
    // The defaults describe a usable level; the level number itself is the row's key in
    // PlayerLevelingBalance.
    int32_t exp = 100;
    int32_t gems = 1;
    int32_t cards = 1;

    static const DataSystem::MemberTable<PlayerLevelRow>& Members() {
        static const auto table = DataSystem::MemberTable<PlayerLevelRow>()
                                      .Add("exp", &PlayerLevelRow::exp)
                                      .Add("gems", &PlayerLevelRow::gems)
                                      .Add("cards", &PlayerLevelRow::cards);
        return table;
    }
};

}  // namespace Quillory
