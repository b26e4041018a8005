/*
 * Turns the purchase history into a payer cohort and caches it per world. MarkDirty only sets a
 * flag; the next Cohort call reads the history and the configured ranges and recalculates.
 * Calculate replays the purchases in time order, adding amounts to a running sum and lowering it
 * after long gaps, and the final sum picks the cohort.
 */
#include "economy/shop/CohortCalculator.h"

#include <algorithm>

#include "economy/shop/PurchaseHistory.h"
#include "economy/shop/ShopOffersManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"

namespace Quillory {

OfferCohort CohortCalculator::Cohort() {
    auto& s = Engine::World::Current().Statics<CohortCalculator>();
    if (s.dirty) {
        s.dirty = false;
        const auto* common = ShopOffersManager::Common();
        s.cohort = Calculate(PurchaseHistory::Entries(), common ? &common->CohortRanges() : nullptr);
    }
    return s.cohort;
}

void CohortCalculator::MarkDirty() { Engine::World::Current().Statics<CohortCalculator>().dirty = true; }

std::optional<OfferCohort> CohortCalculator::CohortOf(int64_t amount, const CommonOffersConfig::Ranges* ranges) {
    if (!ranges) {
        Engine::Debug::LogError("cant calculate cohort, nullable config Cohorts");
        return std::nullopt;
    }
    for (const auto& [key, range] : *ranges) {
        if (range.Contains(amount)) return range.cohort;
    }
    return OfferCohort::NotPaying;
}

OfferCohort CohortCalculator::Calculate(std::vector<std::pair<int64_t, int64_t>> purchases,
                                        const CommonOffersConfig::Ranges* ranges) {
    std::stable_sort(purchases.begin(), purchases.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    int64_t sum = 0;
    int64_t previous = 0;
    for (const auto& [time, amount] : purchases) {
        // No gap is measured before the first purchase or from a time of 0.
        if (previous >= 1) {
            // Whole periods only, capped at two: 20 days give 0, 30 days 1 and 90 days 2.
            const int64_t k = std::min<int64_t>(2, (time - previous) / kPeriodSeconds);
            if (k > 0) {
                auto current = CohortOf(sum, ranges);
                const int32_t lowered =
                    std::max<int32_t>(0, (current ? static_cast<int32_t>(*current) : -1) - static_cast<int32_t>(k));
                // A cohort without a range counts as a minimum of -1: the sum restarts at 0.
                int64_t minimum = -1;
                if (ranges) {
                    if (auto it = ranges->find(lowered); it != ranges->end()) minimum = it->second.minimum;
                }
                // The minimum is exclusive, so minimum + 1 is the least sum in the lowered cohort.
                // With the default ranges, a sum of 25 is Whales; one period drops it to Dolphins,
                // whose minimum of 10 makes the sum 11, and the new amount is added to that.
                sum = std::max<int64_t>(0, minimum + 1);
            }
        }
        sum += amount;
        previous = time;
    }
    auto final = CohortOf(sum, ranges);
    return final ? *final : OfferCohort::Common;
}

}  // namespace Quillory
