/*
 * Fills a set of optional widgets from one inventory item. Either SetItem overload shows or hides
 * the holder, stores the item and its parameters, and calls Refresh, which writes picture, icon,
 * texts and count. The overload taking parameters has the inventory manager create the item first.
 * Widgets that are not linked are skipped, so one class serves layouts with different parts.
 */
#include "ui/items/ItemView.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "progress/catalog/ItemType.h"
#include "progress/inventory/InventoryManager.h"
#include "ui/RefList.h"

namespace Quillory {

namespace {

void SetShown(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void SetTexture(Gui::UITexture* widget, const std::string& path) {
    if (widget) widget->SetMainTexture(std::make_shared<const Gui::Texture>(Gui::Texture{path, 0, 0}));
}

void SetTexts(const std::vector<Engine::Ref<Gui::Label>>& labels, const std::string& text) {
    for (const auto& ref : labels) {
        if (auto* label = ref.Get()) label->SetText(text);
    }
}

}  // namespace

// Returns a reference, so the preview function is installed by assigning to it; it is shared by
// all views of the world.
ItemView::CatPreview& ItemView::Preview() { return Engine::World::Current().Statics<ItemView>().catPreview; }

void ItemView::SetItem(const ItemParamsPtr& reference, ItemPreviewContext context) {
    reference_ = reference;
    context_ = context;
    if (!reference) {
        SetShown(_holder.Get(), false);
        return;
    }
    SetShown(_holder.Get(), true);
    item_ = InventoryManager::Instance().CreateItem(*reference);
    if (!item_) return;
    Refresh();
    // Refresh has just written the item's own count; the count of the reference must come after it
    // to be the one shown.
    SetCount(reference->Count());
}

void ItemView::SetItem(const std::shared_ptr<InventoryItem>& item) {
    item_ = item;
    if (!item) {
        SetShown(_holder.Get(), false);
        return;
    }
    SetShown(_holder.Get(), true);
    reference_ = item->Params();
    Refresh();
}

void ItemView::Refresh() {
    if (!item_) return;
    std::string picture = item_->OfferIcon();
    // A cat uses the rendered preview only when the view allows it and a preview function is
    // installed; otherwise the offer icon stays.
    if (item_->Type() == ItemType::Cat && needShow3DCat) {
        if (auto& preview = Preview()) picture = preview(item_->Name(), context_);
    }
    SetTexture(_texture.Get(), picture);
    if (auto* icon = _icon.Get()) {
        // The icon is active while its texture is set, and needShowIcon then decides whether it
        // stays so.
        icon->gameObject()->SetActive(true);
        SetTexture(icon, item_->Icon());
        icon->gameObject()->SetActive(needShowIcon);
    }
    SetTexts(_nameLabels, item_->Name());
    SetTexts(_descriptionLabels, item_->DescriptionKey());
    SetCount(item_->Count());
}

// With both flags off, 3 shows "3", while 1 and 0 hide the container. showSingleItemCount shows it
// for 1 and 0 too. showNameIfSingleItemCount takes precedence for exactly 1 and puts the item's
// localized name in place of the number.
void ItemView::SetCount(int32_t count) {
    if (showNameIfSingleItemCount && count == 1) {
        SetTexts(_itemCountLabels, item_ ? item_->LocalizedName() : std::string());
        SetShown(_countContainer.Get(), true);
        return;
    }
    SetTexts(_itemCountLabels, std::to_string(count));
    SetShown(_countContainer.Get(), count >= 2 || showSingleItemCount);
}

void ItemView::SetColor(const Gui::Color& color) {
    if (auto* t = _texture.Get()) t->SetColor(color);
    if (auto* i = _icon.Get()) i->SetColor(color);
}

void ItemView::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ItemView>("ItemView")
        .Reference("_holder", &ItemView::_holder)
        .Reference("_texture", &ItemView::_texture)
        .Field("needShowIcon", &ItemView::needShowIcon)
        .Reference("_icon", &ItemView::_icon)
        .Field("needShow3DCat", &ItemView::needShow3DCat)
        .Setter("_nameLabels", UI::RefList<ItemView, Gui::Label>(&ItemView::_nameLabels))
        .Setter("_descriptionLabels", UI::RefList<ItemView, Gui::Label>(&ItemView::_descriptionLabels))
        .Reference("_countContainer", &ItemView::_countContainer)
        .Setter("_itemCountLabels", UI::RefList<ItemView, Gui::Label>(&ItemView::_itemCountLabels))
        .Field("showSingleItemCount", &ItemView::showSingleItemCount)
        .Field("showNameIfSingleItemCount", &ItemView::showNameIfSingleItemCount);
}

}  // namespace Quillory
