#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include "progress/catalog/ItemParams.h"
#include "progress/slots/base/DictionarySlot.h"

namespace Quillory {

// Trophies of the player (item 3003, owner 0) and of each cat (item 7003, owned by the cat), the
// trophy-road reward claims and the current season. The season data text is kept on the device
// only: it is not part of the tree.
class TrophySlot : public DictionarySlot {
public:
    static constexpr int32_t kPlayerTrophies = 3003;
    static constexpr int32_t kCatTrophies = 7003;
    static constexpr int32_t kNoSeason = -2;
    using IdSet = tsl::ordered_set<int32_t>;

    ProgressSlotId SlotId() const override { return ProgressSlotId::Trophy; }
    std::string Name() const override { return "trophyroad"; }
    Engine::Json Data() override;
    void Clear() override;

    int32_t SeasonId() const { return seasonId_; }
    void SetSeasonId(int32_t value) { seasonId_ = value; }
    // The season record read from the season data text; nothing for an empty or unreadable text.
    std::optional<Engine::Json> SeasonData() const;
    const std::string& SeasonDataText() const { return seasonData_; }
    void SetSeasonData(std::string text) { seasonData_ = std::move(text); }

    ItemParamsPtr GetTrophyEntry(int32_t ownerId) const;
    ItemParamsPtr GetTrophies(const ItemParams& item) const { return GetTrophyEntry(item.Owner()); }
    std::vector<ItemParamsPtr> GetStatItems(ItemType itemType, int32_t id) const;
    void AddTrophies(const ItemParams& item);
    bool RemoveTrophies(const ItemParams& item);

    bool IsRewardClaimed(int32_t id) const { return claimed_.count(id) > 0 || claimedSeason_.count(id) > 0; }
    bool IsRewardUnobtained(int32_t id) const { return unobtained_.count(id) > 0; }
    void MarkRewardClaimed(int32_t seasonId, int32_t rewardId, bool seasonReward);
    void AddUnobtainedReward(int32_t id) { unobtained_.insert(id); }
    void RemoveUnobtainedReward(int32_t id) { unobtained_.erase(id); }
    void ClearSeasonRewards() { claimedSeason_.clear(); }
    void ClearUnobtainedRewards() { unobtained_.clear(); }
    const IdSet& UnobtainedRewards() const { return unobtained_; }

protected:
    void ApplyDictionary(const Engine::Json& dictionary) override;

private:
    void Store(int32_t owner, int32_t id, int32_t count);

    tsl::ordered_map<int32_t, ItemParamsPtr> trophies_;
    IdSet claimed_;
    IdSet claimedSeason_;
    IdSet unobtained_;
    int32_t seasonId_ = kNoSeason;
    std::string seasonData_;
};

}  // namespace Quillory
