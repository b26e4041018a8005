#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "platform/engine/DateTime.h"
#include "platform/engine/Json.h"
#include "progress/catalog/OfferDefinition.h"

namespace Quillory {

// The fast offers document: a period, and per cohort a rotation of offers each lasting its hours.
struct OffersRotationConfig {
    using Entry = std::pair<int32_t, std::string>;  // (hours, offer name)

    std::optional<Engine::DateTime> startDate;
    std::optional<Engine::DateTime> endDate;
    // "rotationSettings"."updateHours": index -> hours; none when absent.
    std::optional<tsl::ordered_map<int32_t, int32_t>> updateHours;
    // cohort value -> (index -> offer name); none when absent.
    std::optional<tsl::ordered_map<int32_t, tsl::ordered_map<int32_t, std::string>>> rawOffersRotation;
    // Derived after each load: cohort value -> the entries in index order.
    tsl::ordered_map<int32_t, std::vector<Entry>> offersRotation;
    tsl::ordered_map<std::string, OfferDefinition> offers;

    void DeriveRotation();
    friend void from_json(const Engine::Json& j, OffersRotationConfig& c);
    friend void to_json(Engine::Json& j, const OffersRotationConfig& c);
};

}  // namespace Quillory
