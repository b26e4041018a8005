/*
 * Shows the count of one currency and sends its add button to the shop. The item is made from the
 * currency id, the label is redrawn on enabling and on each change of that item, and a click goes
 * through the lobby links.
 */
#include "lobby/CurrencyViewer.h"

#include "lobby/LobbyLinks.h"
#include "platform/engine/ComponentRegistry.h"
#include "progress/inventory/DeferredItemsChangingManager.h"

namespace Quillory::Lobby {

void CurrencyViewer::Awake() {
    // The item is made once from the currency id, so currency has to be set before this runs.
    item_ = ItemParams::Create(currency);
    if (Gui::Button* add = addButton.Get()) Keep(add->onClick.Add([this] { OnAddClicked(); }));
}

void CurrencyViewer::OnEnable() {
    if (!itemChanged_.Connected()) {
        itemChanged_ = DeferredItemsChangingManager::Instance().OnChanged.Add([this](const ItemParamsPtr& changed) {
            if (changed && changed->Id() == currency) Redraw();
        });
    }
    // Changes made while the viewer was disabled were not heard, so the label is brought up to
    // date here.
    Redraw();
}

void CurrencyViewer::OnDisable() { itemChanged_.Disconnect(); }

void CurrencyViewer::Redraw() {
    if (!item_) item_ = ItemParams::Create(currency);
    Gui::Label* label = countLabel.Get();
    if (!label || !item_) return;
    label->SetText(std::to_string(DeferredItemsChangingManager::Instance().GetVisibleCount(item_)));
}

void CurrencyViewer::OnAddClicked() {
    // Other currencies have no shop section to open, so their click does nothing.
    if (currency != kCoins && currency != kGems) return;
    if (auto& open = LobbyLinks::Current().openShopAt) open(currency);
}

void CurrencyViewer::Register(Engine::ComponentRegistry& registry) {
    registry.Register<CurrencyViewer>("CurrencyViewer")
        .Field("currency", &CurrencyViewer::currency)
        .Reference("iconTexture", &CurrencyViewer::iconTexture)
        .Reference("countLabel", &CurrencyViewer::countLabel)
        .Reference("addButton", &CurrencyViewer::addButton);
}

}  // namespace Quillory::Lobby
