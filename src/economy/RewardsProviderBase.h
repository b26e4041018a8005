/*
 * Keeps a provider's offered rewards and answers lookups over them, while derived classes supply
 * the name and the consuming. Changed carries the provider's name, which is how the rewards
 * manager tells its listeners whose rewards changed. The rewards are owned here, so pointers from
 * the lookups last only as long as their entry in Rewards.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/tools/TagSet.h"
#include "economy/ProviderRewardWithData.h"
#include "platform/engine/Event.h"

namespace Quillory {

// A source of offered rewards, found by name in the rewards manager.
class RewardsProviderBase {
public:
    virtual ~RewardsProviderBase() = default;

    Engine::Event<const std::string&> Changed;
    std::vector<std::unique_ptr<ProviderRewardWithData>> Rewards;

    virtual std::string Name() const = 0;
    virtual void ConsumeReward(const RewardData* data) = 0;
    // -1: no limit known.
    virtual int32_t TotalCount() const { return -1; }
    virtual int32_t AvailableCount() const {
        const int32_t n = RewardCount();
        // A known limit caps the count: limit 5 with 7 rewards gives 5, limit -1 gives 7.
        return TotalCount() < 0 ? n : std::min(TotalCount(), n);
    }
    virtual void Refresh() {}
    virtual void Dispose() {}

    void RaiseChanged() {
        if (Changed.HasHandlers()) Changed.Raise(Name());
    }
    const ProviderRewardWithData* FindReward(const RewardData* data) const {
        if (!data) return nullptr;
        for (const auto& r : Rewards) {
            // Matching goes by Equals, not by address, and the first match wins.
            if (r && r->Data && r->Data->Equals(data)) return r.get();
        }
        return nullptr;
    }
    bool HasReward(const RewardData* data) const { return FindReward(data) != nullptr; }
    // Some reward holds every tag of the set exactly.
    bool HasRewardWithTags(const ZAZozidur::TagSet* tags) const {
        // An empty set would match any tagged reward, because all starts out true, so it is turned
        // away here.
        if (!tags || !tags->IsNotEmpty()) return false;
        for (const auto& r : Rewards) {
            if (!r || !r->Tags) continue;
            bool all = true;
            for (const auto& kv : *tags) all = all && r->Tags->ContainsExact(kv.first);
            if (all) return true;
        }
        return false;
    }
    void CollectRewards(std::vector<const ProviderRewardWithData*>& out) const {
        for (const auto& r : Rewards) out.push_back(r.get());
    }
    bool HasAnyReward() const { return !Rewards.empty(); }
    int32_t RewardCount() const { return static_cast<int32_t>(Rewards.size()); }
};

}  // namespace Quillory
