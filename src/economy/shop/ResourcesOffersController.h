/*
 * Keeps shop offers that take the constant lifetime in three lists, which Init fills and Refresh
 * replaces whole. OffersUpdated tells listeners when to read them again.
 */
#pragma once
#include <memory>
#include <vector>

#include "economy/shop/OffersController.h"
#include "economy/shop/ResourcesOffersConfig.h"
#include "net/config/RemoteConfig.h"
#include "platform/engine/Event.h"

namespace Quillory {

// The always-available chests, gems and coins offers of the shop.
class ResourcesOffersController : public BaseOffersController {
public:
    using RecordPtr = std::shared_ptr<ShopOfferRecord>;
    using Records = std::vector<RecordPtr>;

    ResourcesOffersController() : BaseOffersController(OfferType::Resource) {}
    // The handler added in Init holds its own copy of alive_, so it can still read false after
    // this object is gone.
    ~ResourcesOffersController() override { *alive_ = false; }

    Engine::Event<> OffersUpdated;
    OfferLifetime Lifetime() const { return OfferLifetime::ConstantOffer; }

    void Init();
    void Refresh();
    // Chests, then gems, then coins.
    Records Offers() const;
    // Refers to the live list: Refresh invalidates iterators into it.
    const Records& Chests() const { return chests_; }
    const Records& Gems() const { return gems_; }
    const Records& Coins() const { return coins_; }

private:
    Records Build(const tsl::ordered_map<std::string, OfferDefinition>& definitions) const;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::unique_ptr<RemoteConfig<ResourcesOffersConfig>> config_;
    Records chests_;
    Records gems_;
    Records coins_;
};

}  // namespace Quillory
