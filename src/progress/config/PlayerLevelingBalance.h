#pragma once
#include <cstdint>

#include "progress/config/PlayerLevelRow.h"
#include "progress/data/ConfigTable.h"

namespace Quillory {

// The player levelling: the highest level and the experience and rewards of each level.
struct PlayerLevelingBalance {
    int32_t maxLevel = 5;
    ConfigTable<int32_t, PlayerLevelRow> levels;

    static const DataSystem::MemberTable<PlayerLevelingBalance>& Members() {
        static const auto table = DataSystem::MemberTable<PlayerLevelingBalance>()
                                      .Add("maxLevel", &PlayerLevelingBalance::maxLevel)
                                      .Add("levels", &PlayerLevelingBalance::levels);
        return table;
    }
};

}  // namespace Quillory
