#pragma once
#include <cstdint>
#include <string>

#include "economy/RewardData.h"

namespace Quillory {

// A game-mode slot's reward for a place in a mode setup ("solo" or "duo").
class GameSlotRewardData : public RewardData {
public:
    GameSlotRewardData(int32_t slotIndex, std::string modeSetup, int32_t place)
        : SlotIndex(slotIndex), ModeSetup(std::move(modeSetup)), Place(place) {}
    int32_t SlotIndex;
    std::string ModeSetup;
    int32_t Place;
    bool Equals(const RewardData* other) const override {
        const auto* o = dynamic_cast<const GameSlotRewardData*>(other);
        return o && o->SlotIndex == SlotIndex && o->ModeSetup == ModeSetup && o->Place == Place;
    }
};

}  // namespace Quillory
