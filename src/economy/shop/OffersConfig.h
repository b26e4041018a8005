#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "platform/engine/DateTime.h"
#include "platform/engine/Json.h"
#include "progress/catalog/ItemConditionData.h"
#include "progress/catalog/OfferDefinition.h"
#include "progress/data/MemberTable.h"

namespace Quillory {

// A statistic condition of a context offer.
struct StatConditionConfig {
    std::string statKey;
    float statCount = 0.0f;

    static const DataSystem::MemberTable<StatConditionConfig>& Members() {
        static const auto table = DataSystem::MemberTable<StatConditionConfig>()
                                      .Add("statKey", &StatConditionConfig::statKey)
                                      .Add("statCount", &StatConditionConfig::statCount);
        return table;
    }
};

// The calendar offers document: numbered slots rotating by date and payer cohort, and context
// offers queued when their conditions complete.
struct OffersConfig {
    template <class V>
    using Map = tsl::ordered_map<std::string, V>;
    template <class V>
    using IntMap = tsl::ordered_map<int32_t, V>;
    using DateMap = Map<std::string>;  // "dd.MM.yyyy" -> offer name

    std::optional<Engine::DateTime> startDate;
    int32_t slotsCount = 0;
    IntMap<int32_t> slotsUpdateDays;
    IntMap<DateMap> commonOffersRotation;
    IntMap<IntMap<DateMap>> cohortOffersRotation;  // by cohort value
    Map<IntMap<std::vector<std::string>>> contextOffers;
    Map<ItemConditionData> contextItemConditions;
    Map<StatConditionConfig> contextStatisticConditions;
    Map<IntMap<std::string>> cohortsOffers;  // context offer id -> cohort value -> offer name
    Map<OfferDefinition> offers;

    friend void from_json(const Engine::Json& j, OffersConfig& c);
    friend void to_json(Engine::Json& j, const OffersConfig& c);
};

}  // namespace Quillory
