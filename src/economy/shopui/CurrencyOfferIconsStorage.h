#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Json.h"
#include "progress/catalog/ItemParams.h"

namespace Quillory {

// Pictures of currency offers by amount: for a currency, the first range with min <= count < max.
// Read once per world from the asset "CurrencyOfferIconsStorage".
class CurrencyOfferIconsStorage {
public:
    struct Range {
        int32_t min = 0;
        int32_t max = 0;
        std::string texture;
    };
    struct Entry {
        int32_t currency = 0;
        std::vector<Range> ranges;
    };
    struct Statics {
        std::shared_ptr<const CurrencyOfferIconsStorage> loaded;
    };

    std::vector<Entry> currencyIcons;

    static const CurrencyOfferIconsStorage& Current();
    // Entries or ranges that cannot be read are logged and left out.
    static CurrencyOfferIconsStorage FromJson(const Engine::Json& json);

    std::optional<std::string> Icon(const ItemParamsPtr& price) const;
    bool HasIcons(const ItemParamsPtr& price) const;
};

}  // namespace Quillory
