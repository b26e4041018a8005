#pragma once
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "economy/shop/CommonOffersConfig.h"
#include "progress/catalog/OfferType.h"

namespace Quillory {

// Places the player in a payer cohort from the purchase history; a gap of 21 days between two
// purchases drops one cohort, 42 days two. One per world.
class CohortCalculator {
public:
    static constexpr int64_t kPeriodSeconds = 1814400;

    struct Statics {
        OfferCohort cohort = OfferCohort::NotPaying;
        bool dirty = false;
    };

    // Recalculated first when marked dirty.
    static OfferCohort Cohort();
    static void MarkDirty();
    // The cohort of (time, amount) pairs under the ranges.
    static OfferCohort Calculate(std::vector<std::pair<int64_t, int64_t>> purchases,
                                 const CommonOffersConfig::Ranges* ranges);
    // The first range containing the amount, NotPaying when none does; none without ranges.
    static std::optional<OfferCohort> CohortOf(int64_t amount, const CommonOffersConfig::Ranges* ranges);
};

}  // namespace Quillory
