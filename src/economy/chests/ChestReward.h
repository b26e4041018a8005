#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "economy/chests/ChestsIssueHistory.h"
#include "platform/engine/Json.h"

namespace Quillory {

// The reward of one chest: owner id -> item type number -> item id -> count, plus what is carried
// but not applied, and the chest-opening history after this chest.
struct ChestReward {
    using ItemCounts = tsl::ordered_map<int32_t, int32_t>;
    using Categories = tsl::ordered_map<int32_t, ItemCounts>;
    using Items = tsl::ordered_map<int32_t, Categories>;

    Items items;
    int32_t tickets = 0;
    int32_t tokenDoubler = 0;
    std::vector<std::string> abilities;
    ChestsIssueHistory issueHistory;

    // Adds the count to the item's entry, creating the missing levels.
    void AddToReward(int32_t owner, int32_t category, int32_t itemId, int32_t count);
    // The count under owner/category/item, 0 when absent.
    int32_t CountOf(int32_t owner, int32_t category, int32_t itemId) const;

    Engine::Json ToJson() const;
    // Throws on a malformed reward (a key that is not a number, a count that does not convert).
    static ChestReward FromJson(const Engine::Json& j);
};

}  // namespace Quillory
