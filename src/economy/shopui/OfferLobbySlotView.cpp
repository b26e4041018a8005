#include "economy/shopui/OfferLobbySlotView.h"

#include "economy/shop/OffersLobbySlotsController.h"
#include "economy/shop/ShopOffersManager.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory {

const UIStyleSystem::UIStyle* OfferLobbySlotView::Style() const {
    const auto offer = Offer();
    const auto* slots = ShopOffersManager::LobbySlots();
    const auto* config = slots ? slots->Config() : nullptr;
    if (!offer || !config) return nullptr;
    const auto* entry = config->Find(offer->LobbySlotId());
    if (!entry || entry->styleID.empty()) return nullptr;
    const auto* table = ShopOffersManager::LobbySlotStyles();
    return table ? table->Find(entry->styleID) : nullptr;
}

void OfferLobbySlotView::Register(Engine::ComponentRegistry& registry) {
    BindFields(registry.Register<OfferLobbySlotView>("OfferLobbySlotView"));
}

}  // namespace Quillory
