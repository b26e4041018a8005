#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/DateTime.h"
#include "platform/engine/Json.h"
#include "progress/catalog/OfferType.h"

namespace Quillory {

// When the banner of one offer (type, id and start) was last shown.
struct BannerSaveData {
    OfferType offerType = OfferType::Calendary;
    std::string offerID;
    Engine::DateTime offerStartTime;
    Engine::DateTime lastShowTime;

    // Dates as ticks; an unreadable list, or an entry with a bad field, is left out.
    static std::string ToText(const std::vector<BannerSaveData>& list);
    static std::vector<BannerSaveData> FromText(const std::string& text);
};

}  // namespace Quillory
