/*
 * Keeps a list of views that matches the records in the lobby slots. Awake() subscribes Refresh()
 * to slot changes and also runs it once for slots that are already filled. Refresh() first removes
 * views whose record has no slot, then creates the missing ones, shows every record and sets the
 * order before laying out the table.
 */
#include "economy/shopui/OfferLobbySlotsViewsController.h"

#include <algorithm>

#include "economy/shop/OffersLobbySlotsController.h"
#include "economy/shop/ShopOffersManager.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "ui/windows/OfferBannerFactory.h"

namespace Quillory {

void OfferLobbySlotsViewsController::Awake() {
    if (auto* slots = ShopOffersManager::LobbySlots()) {
        // The slots controller lives with the world's shop: the handler goes with this view.
        Keep(slots->SlotsChanged.Add([this] { Refresh(); }));
    }
    Refresh();
}

void OfferLobbySlotsViewsController::Refresh() {
    const auto* slots = ShopOffersManager::LobbySlots();
    if (!slots) return;
    const auto& byPosition = slots->RecordsByPosition();
    // Runs backwards so that an erase moves only views already visited: of views 0, 1 and 2,
    // erasing 1 shifts just the last.
    for (size_t i = views_.size(); i-- > 0;) {
        OfferLobbySlotView* view = views_[i].Get();
        // Views are matched by record pointer, so a record that moves to another position keeps
        // its view.
        const bool placed = view && std::any_of(byPosition.begin(), byPosition.end(),
                                                [view](const auto& e) { return e.second == view->Record(); });
        if (!placed) {
            // A Ref whose view is already gone has nothing to destroy and is only dropped from the
            // list.
            if (view) Engine::World::Current().Destroy(view->gameObject());
            views_.erase(views_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    Gui::Table* table = viewsTable.Get();
    for (const auto& [position, record] : byPosition) {
        OfferLobbySlotView* view = nullptr;
        for (const auto& v : views_) {
            if (v && v->Record() == record) view = v.Get();
        }
        if (!view) {
            const auto* config = slots->Config();
            const auto* entry = config && record->offer ? config->Find(record->offer->LobbySlotId()) : nullptr;
            // Without a config entry the factory is given an empty prefab name.
            view = UI::OfferBannerFactory::CreateLobbySlotView<OfferLobbySlotView>(table ? table->transform() : transform(),
                                                                                   entry ? entry->prefab : std::string());
            // A view that could not be created is not added to the list, so the next Refresh()
            // tries again.
            if (!view) continue;
            views_.emplace_back(view);
            view->gameObject()->SetActive(true);
        }
        // Existing views are shown again too, so changes inside a record that kept its slot reach
        // the screen.
        view->Show(record);
        view->transform()->SetSiblingIndex(position);
    }
    // Comes last, when all views exist and have their sibling index.
    if (table) table->Reposition();
}

std::string OfferLobbySlotsViewsController::Describe() const {
    std::string text;
    for (const auto& v : views_) {
        const auto* view = v.Get();
        const auto offer = view ? view->Offer() : nullptr;
        if (offer) text += " [" + offer->Id() + " " + (offer->Price() ? offer->Price()->ToSaveString() : std::string("free")) + "]";
    }
    return text;
}

void OfferLobbySlotsViewsController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<OfferLobbySlotsViewsController>("OfferLobbySlotsViewsController")
        .Reference("viewsTable", &OfferLobbySlotsViewsController::viewsTable);
}

}  // namespace Quillory
