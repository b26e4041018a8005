#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "progress/catalog/TypeReward.h"

namespace Quillory {

// The battle-pass state of the current season and the rewards received in it.
struct BattlePassSaveData {
    bool seasonEndMarked = false;
    int32_t currentSeason = 0;
    int32_t lastSeason = 0;
    bool seasonFakeEnded = false;
    bool seasonActive = false;
    int64_t seasonStartTime = 0;
    int64_t seasonEndTime = 0;
    std::map<int32_t, std::vector<TypeReward>> receivedRewards;
};

}  // namespace Quillory
