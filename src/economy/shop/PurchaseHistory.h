#pragma once
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace Quillory {

// The player's store purchases as (time in seconds, amount) pairs, kept with the player's progress
// (a utility value) so that a reinstall keeps the payer cohort.
class PurchaseHistory {
public:
    using Entry = std::pair<int64_t, int64_t>;

    static std::vector<Entry> Entries();
    static void Add(int64_t timeSeconds, int64_t amount);
    static std::optional<int64_t> TryGetLastPurchaseTime();
};

}  // namespace Quillory
