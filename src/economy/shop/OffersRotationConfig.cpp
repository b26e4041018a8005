/*
 * Reads and writes the rotation document and joins its two index-keyed maps into one list of hours
 * and names per cohort. from_json fills the raw maps first, then clears offersRotation and calls
 * DeriveRotation; that method only appends, so without the clear a second load into the same
 * struct would repeat entries. The derived lists are not written, since loading rebuilds them.
 */
#include "economy/shop/OffersRotationConfig.h"

#include "economy/shop/ConfigDate.h"
#include "progress/data/ConfigTable.h"

namespace Quillory {

void OffersRotationConfig::DeriveRotation() {
    if (!rawOffersRotation || !updateHours) return;
    for (const auto& [cohort, byIndex] : *rawOffersRotation) {
        // The lookup creates the cohort's list, so a cohort without a single matching index is
        // present with an empty list.
        auto& list = offersRotation[cohort];
        for (const auto& [index, name] : byIndex) {
            // With updateHours {1: 24, 2: 48} and names {2: B, 3: C}, the list is just (48, B),
            // because index 3 has no hours.
            auto hours = updateHours->find(index);
            if (hours != updateHours->end()) list.emplace_back(hours->second, name);
        }
    }
}

void to_json(Engine::Json& j, const OffersRotationConfig& c) {
    j = Engine::Json::object();
    if (c.startDate) j["startDate"] = c.startDate->ToString("dd.MM.yyyy/HH:mm");
    if (c.endDate) j["endDate"] = c.endDate->ToString("dd.MM.yyyy/HH:mm");
    if (c.updateHours) j["rotationSettings"] = Engine::Json{{"updateHours", *c.updateHours}};
    if (c.rawOffersRotation) j["rawOffersRotation"] = *c.rawOffersRotation;
    j["offers"] = c.offers;
}

void from_json(const Engine::Json& j, OffersRotationConfig& c) {
    if (!j.is_object()) throw std::invalid_argument("Expected a JSON object for OffersRotationConfig.");
    ConfigDate::Read(j, "startDate", c.startDate);
    ConfigDate::Read(j, "endDate", c.endDate);
    if (auto it = j.find("rotationSettings"); it != j.end() && it->is_object()) {
        if (auto h = it->find("updateHours"); h != it->end() && !h->is_null()) {
            c.updateHours = h->get<tsl::ordered_map<int32_t, int32_t>>();
        }
    }
    if (auto it = j.find("rawOffersRotation"); it != j.end() && !it->is_null()) {
        c.rawOffersRotation = it->get<tsl::ordered_map<int32_t, tsl::ordered_map<int32_t, std::string>>>();
    }
    if (auto it = j.find("offers"); it != j.end() && !it->is_null()) {
        c.offers = it->get<tsl::ordered_map<std::string, OfferDefinition>>();
    }
    c.offersRotation.clear();
    c.DeriveRotation();
}

}  // namespace Quillory
