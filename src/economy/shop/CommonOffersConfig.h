#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <tsl/ordered_map.h>

#include "platform/engine/Json.h"
#include "platform/engine/TimeSpan.h"
#include "progress/catalog/OfferType.h"

namespace Quillory {

// One payer cohort's range of purchase amounts: minimum < x <= maximum.
struct CohortRange {
    int32_t minimum = 0;
    int32_t maximum = 0;
    OfferCohort cohort = OfferCohort::NotPaying;
    bool Contains(int64_t x) const { return minimum < x && x <= maximum; }
};

// The shop's common settings: the daily update time of day (UTC) and the payer cohort ranges.
class CommonOffersConfig {
public:
    using Ranges = tsl::ordered_map<int32_t, CohortRange>;  // by cohort value

    CommonOffersConfig();

    std::string updateTimeUTC = "11:00";
    tsl::ordered_map<std::string, std::string> cohortsText;  // "_cohorts"

    const Ranges& CohortRanges() const { return ranges_; }
    // The daily update time of day; the default 11:00 when the text does not read.
    Engine::TimeSpan UpdateTime() const;
    // "hh:mm" (or "hh:mm:ss"); none when it does not read.
    static std::optional<Engine::TimeSpan> ParseTime(const std::string& text);
    // Rebuilds the ranges from "_cohorts"; any bad entry keeps the ranges there were.
    void ParseCohorts();

    friend void from_json(const Engine::Json& j, CommonOffersConfig& c);
    friend void to_json(Engine::Json& j, const CommonOffersConfig& c);

private:
    Ranges ranges_;
    Engine::TimeSpan cachedTime_;
};

}  // namespace Quillory
