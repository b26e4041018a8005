/*
 * Extends a reward with shared, read-only identifying data and makes that data a condition of
 * validity.
 */
#pragma once
#include <memory>

#include "economy/ProviderReward.h"
#include "economy/RewardData.h"

namespace Quillory {

// A provider's reward with the record that identifies it.
class ProviderRewardWithData : public ProviderReward {
public:
    ProviderRewardWithData(const std::vector<ItemParamsPtr>* items, std::unique_ptr<ZAZozidur::TagSet> tags,
                           std::shared_ptr<const RewardData> data)
        : ProviderReward(items, std::move(tags)), Data(std::move(data)) {}
    std::shared_ptr<const RewardData> Data;
    // Both parts are required: a reward with items but null Data is invalid, as is one with Data
    // but no items.
    bool IsValid() const override { return ProviderReward::IsValid() && Data != nullptr; }
};

}  // namespace Quillory
