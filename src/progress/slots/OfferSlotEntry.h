#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/DateTime.h"
#include "progress/catalog/ItemParams.h"
#include "progress/catalog/ProductSaveData.h"

namespace Quillory {

// One offer placed in one numbered place of a shop slot group.
struct OfferSlotEntry {
    bool done = false;
    std::string offerName;
    std::optional<Engine::DateTime> start;
    std::vector<ProductSaveData> products;
    int32_t slotNumber = 0;
    ItemParamsPtr price;
    std::string inAppId;
    std::string styleId;
    std::string tag;
    std::string nameKey;
};

}  // namespace Quillory
