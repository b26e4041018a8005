/*
 * Joins an item list, the cats provider tag and newly created data for one character id, leaving
 * all further behaviour to the base class.
 */
#pragma once
#include <memory>

#include "economy/CatRewardData.h"
#include "economy/ProviderRewardWithData.h"
#include "economy/RewardProviderTags.h"

namespace Quillory {

// One selected character's reward.
class CatReward : public ProviderRewardWithData {
public:
    CatReward(const std::vector<ItemParamsPtr>* items, int32_t catId)
        : ProviderRewardWithData(items, RewardProviderTags::Cats(), std::make_shared<CatRewardData>(catId)) {}
};

}  // namespace Quillory
