#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillory {

// The source that created a shop offer.
enum class OfferType : int32_t { Calendary = 0, Fast = 1, Daily = 2, Resource = 3 };

// How a shop offer lives.
enum class OfferLifetime : int32_t { Constant = 0, Daily = 1, TemporaryOffer = 2, ConstantOffer = 3 };

// The payer cohort; Common stands for every player where a per-cohort map is consulted.
enum class OfferCohort : int32_t { Common = -1, NotPaying = 0, Minnows = 1, Dolphins = 2, Whales = 3 };

inline std::string_view OfferTypeName(OfferType type) {
    switch (type) {
        case OfferType::Calendary: return "Calendary";
        case OfferType::Fast: return "Fast";
        case OfferType::Daily: return "Daily";
        case OfferType::Resource: return "Resource";
    }
    return "Unknown";
}

// The cohort of an enumerator name ("Whales") or of its number ("3", "-1"); none otherwise.
inline std::optional<OfferCohort> OfferCohortFromText(std::string_view text) {
    if (text == "Common" || text == "-1") return OfferCohort::Common;
    if (text == "NotPaying" || text == "0") return OfferCohort::NotPaying;
    if (text == "Minnows" || text == "1") return OfferCohort::Minnows;
    if (text == "Dolphins" || text == "2") return OfferCohort::Dolphins;
    if (text == "Whales" || text == "3") return OfferCohort::Whales;
    return std::nullopt;
}

}  // namespace Quillory
