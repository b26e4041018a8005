#pragma once
#include <memory>
#include <string>

#include <tsl/ordered_map.h>

#include "progress/catalog/OfferDefinition.h"
#include "progress/catalog/OfferType.h"
#include "progress/items/ShopOffer.h"
#include "progress/slots/OfferSlotEntry.h"

namespace Quillory {

// Builds shop offers from definitions, or rebuilds them from saved slot entries.
class OfferFactory {
public:
    using Definitions = tsl::ordered_map<std::string, OfferDefinition>;
    // Offer name -> the title key chosen for it on this device (JSON object).
    static constexpr const char* kNameKeysKey = "LastUsedOffersNamesLKeys";

    static std::shared_ptr<ShopOffer> CreateFromDefinition(OfferType type, const std::string& name,
                                                           const Definitions& definitions, OfferLifetime lifetime);
    static std::shared_ptr<ShopOffer> CreateFromSave(OfferType type, OfferLifetime lifetime, const OfferSlotEntry& saved,
                                                     const Definitions& definitions);
    static std::shared_ptr<ShopOffer> CreateBare(const std::string& id, OfferLifetime lifetime,
                                                 std::shared_ptr<OfferProduct> product);

    // A money price (8001) becomes the store product's price when the catalogue has it.
    static ItemParamsPtr PriceOf(const OfferDefinition& definition);
    static std::string TitleKeyOf(const std::string& name, const OfferDefinition& definition);
};

}  // namespace Quillory
