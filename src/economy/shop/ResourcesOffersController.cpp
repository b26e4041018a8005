/*
 * Turns the configured definitions into three lists of valid offer records and raises
 * OffersUpdated once all are replaced. Init creates the configuration, hooks Refresh to its
 * changes and to two related configurations, then runs Refresh once by hand.
 */
#include "economy/shop/ResourcesOffersController.h"

#include "economy/shop/OfferFactory.h"
#include "net/config/ConfigSystem.h"

namespace Quillory {

void ResourcesOffersController::Init() {
    // config_ doubles as the initialized flag, so a second call adds no second set of handlers.
    if (config_) return;
    config_ = std::make_unique<RemoteConfig<ResourcesOffersConfig>>(ConfigId::ShopResourcesOffers, false);
    config_->AddChanged([this] { Refresh(); });
    ConfigSystem::AddConfigReceived([this, alive = alive_](const ConfigDescriptor& d) {
        // New product records change what the offers give, as they do for the timed slots.
        if (*alive && (d.ConfigId() == ConfigId::ShopOffersCommon || d.ConfigId() == ConfigId::ShopProducts)) Refresh();
    });
    Refresh();
}

ResourcesOffersController::Records ResourcesOffersController::Build(
    const tsl::ordered_map<std::string, OfferDefinition>& definitions) const {
    Records list;
    for (const auto& [name, definition] : definitions) {
        auto offer = OfferFactory::CreateFromDefinition(Type(), name, definitions, Lifetime());
        auto record = std::make_shared<ShopOfferRecord>(offer);
        // A definition that gives an invalid record is left out.
        if (record->IsValid()) list.push_back(std::move(record));
    }
    return list;
}

void ResourcesOffersController::Refresh() {
    const auto* value = config_ ? config_->Value() : nullptr;
    // With no value yet, the old lists stay and no event goes out.
    if (!value) return;
    chests_ = Build(value->chests);
    gems_ = Build(value->gems);
    coins_ = Build(value->coins);
    OffersUpdated.Raise();
}

ResourcesOffersController::Records ResourcesOffersController::Offers() const {
    Records all = chests_;
    all.insert(all.end(), gems_.begin(), gems_.end());
    all.insert(all.end(), coins_.begin(), coins_.end());
    return all;
}

}  // namespace Quillory
