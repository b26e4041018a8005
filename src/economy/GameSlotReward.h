/*
 * Binds a reward's items to the slot, mode setup and place they are for, and tags it so that it
 * can be looked up by slot.
 */
#pragma once
#include <memory>
#include <string>

#include "economy/GameSlotRewardData.h"
#include "economy/ProviderRewardWithData.h"
#include "economy/RewardProviderTags.h"

namespace Quillory {

// A game-mode slot's reward for one place of one mode setup.
class GameSlotReward : public ProviderRewardWithData {
public:
    GameSlotReward(const std::vector<ItemParamsPtr>* items, int32_t slotIndex, const std::string& modeSetup, int32_t place)
        : ProviderRewardWithData(items, TagsOf(slotIndex),
                                 std::make_shared<GameSlotRewardData>(slotIndex, modeSetup, place)) {}

private:
    static std::unique_ptr<ZAZozidur::TagSet> TagsOf(int32_t slotIndex) {
        auto tags = RewardProviderTags::GameSlots();
        // Adds a tag for the single slot to the provider's own: slot 3 gets the provider tag
        // followed by ".3".
        tags->Add(std::string(RewardProviderTags::kGameSlots) + "." + std::to_string(slotIndex));
        return tags;
    }
};

}  // namespace Quillory
