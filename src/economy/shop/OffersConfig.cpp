/*
 * Converts the calendar offers document to and from JSON, with each member handled by hand under
 * the same key in both directions. Reading works field by field: an absent or null key leaves the
 * value the struct already holds, while a root that is not an object throws. The start date goes
 * through ConfigDate instead of ReadField because it is kept as formatted text.
 */
#include "economy/shop/OffersConfig.h"

#include "economy/shop/ConfigDate.h"
#include "progress/data/ConfigTable.h"

namespace Quillory {

namespace {

// A fresh struct therefore keeps its defaults: without a "slotsCount" key, slotsCount stays 0.
template <class T>
void ReadField(const Engine::Json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it != j.end() && !it->is_null()) out = it->template get<T>();
}

}  // namespace

void to_json(Engine::Json& j, const OffersConfig& c) {
    j = Engine::Json::object();
    // An unset date writes no key. The text stops at minutes, so seconds are not kept.
    if (c.startDate) j["startDate"] = c.startDate->ToString("dd.MM.yyyy/HH:mm");
    j["slotsCount"] = c.slotsCount;
    j["slotsUpdateDays"] = c.slotsUpdateDays;
    j["commonOffersRotation"] = c.commonOffersRotation;
    j["cohortOffersRotation"] = c.cohortOffersRotation;
    j["contextOffers"] = c.contextOffers;
    j["contextItemConditions"] = c.contextItemConditions;
    j["contextStatisticConditions"] = c.contextStatisticConditions;
    j["cohortsOffers"] = c.cohortsOffers;
    j["offers"] = c.offers;
}

void from_json(const Engine::Json& j, OffersConfig& c) {
    if (!j.is_object()) throw std::invalid_argument("Expected a JSON object for OffersConfig.");
    ConfigDate::Read(j, "startDate", c.startDate);
    ReadField(j, "slotsCount", c.slotsCount);
    ReadField(j, "slotsUpdateDays", c.slotsUpdateDays);
    ReadField(j, "commonOffersRotation", c.commonOffersRotation);
    ReadField(j, "cohortOffersRotation", c.cohortOffersRotation);
    ReadField(j, "contextOffers", c.contextOffers);
    ReadField(j, "contextItemConditions", c.contextItemConditions);
    ReadField(j, "contextStatisticConditions", c.contextStatisticConditions);
    ReadField(j, "cohortsOffers", c.cohortsOffers);
    ReadField(j, "offers", c.offers);
}

}  // namespace Quillory
