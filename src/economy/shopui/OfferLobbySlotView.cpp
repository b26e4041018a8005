/*
 * Shows an offer in a lobby slot with the style set for that slot, and turns a tap into an
 * immediate banner through the banners scheduler.
 */
#include "economy/shopui/OfferLobbySlotView.h"

#include "economy/shop/OffersLobbySlotsController.h"
#include "economy/shop/ShopOffersManager.h"
#include "economy/shopui/OfferBannersScheduler.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory {

const UIStyleSystem::UIStyle* OfferLobbySlotView::Style() const {
    const auto offer = Offer();
    const auto* slots = ShopOffersManager::LobbySlots();
    const auto* config = slots ? slots->Config() : nullptr;
    if (!offer || !config) return nullptr;
    // The lookup has two steps: the offer's slot id finds the config entry, and that entry's
    // styleID finds the style. A gap at either step gives null.
    const auto* entry = config->Find(offer->LobbySlotId());
    if (!entry || entry->styleID.empty()) return nullptr;
    const auto* table = ShopOffersManager::LobbySlotStyles();
    return table ? table->Find(entry->styleID) : nullptr;
}

void OfferLobbySlotView::Awake() {
    OfferView::Awake();
    if (Gui::Button* button = tapButton.Get()) button->onClick.Add([this] { OnTap(); }).Detach();
}

void OfferLobbySlotView::OnTap() {
    // Existing() is used so that a tap does not create a scheduler. Without one, or without a
    // record, the tap does nothing.
    if (auto* scheduler = OfferBannersScheduler::Existing(); scheduler && Record()) scheduler->ShowNow(Record());
}

void OfferLobbySlotView::Register(Engine::ComponentRegistry& registry) {
    BindFields(registry.Register<OfferLobbySlotView>("OfferLobbySlotView")).Reference("tapButton", &OfferLobbySlotView::tapButton);
}

}  // namespace Quillory
