/*
 * Fills one row of a chest summary from item params. Setup builds an item from them to learn its
 * type and icon, switches between the currency and the ordinary picture, and writes the count. It
 * returns the row's step without playing it, so the caller decides when the row is revealed.
 */
#include "economy/rewardviews/ChestSmallRewardElementUI.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/localisation/Localization.h"
#include "platform/ui/Texture.h"
#include "progress/catalog/ItemType.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/CatItem.h"

namespace Quillory {

namespace {
void SetTexture(const Engine::Ref<Gui::UITexture>& widget, const std::string& path) {
    if (auto* w = widget.Get()) w->SetMainTexture(std::make_shared<const Gui::Texture>(Gui::Texture{path, 0, 0}));
}
}  // namespace

UI::IndicationStepAbstract* ChestSmallRewardElementUI::Setup(const ItemParamsPtr& item) {
    item_ = item;
    auto& inventory = InventoryManager::Instance();
    // Null params, or params no item comes of, leave the type at None: the row then shows the
    // ordinary picture with an empty path.
    const auto defined = item ? inventory.CreateItem(*item) : nullptr;
    const ItemType type = defined ? defined->Type() : ItemType::None;
    const bool currency = type == ItemType::Currency;
    // Both are set on each call because a reused row may have shown the other kind before.
    if (auto* c = currencyContainer.Get()) c->SetActive(currency);
    if (auto* t = rewardTexture.Get()) t->gameObject()->SetActive(!currency);
    std::string picture = defined ? defined->Icon() : std::string();
    // A card shows its cat's icon; when the owner is not found, the card's own icon stays.
    if (type == ItemType::CatCard && item->Owner() != 0) {
        if (auto cat = inventory.GetById<CatItem>(item->Owner())) picture = cat->Icon();
    }
    SetTexture(currency ? currencyTexture : rewardTexture, picture);
    if (auto* label = rewardCountLabel.Get()) {
        // A count of 35 reads X35, and null params read X0.
        label->SetText(type == ItemType::Cat ? Localisation::Localization::Get(kNewCatKey)
                                             : "X" + std::to_string(item ? item->Count() : 0));
    }
    return indication.Get();
}

void ChestSmallRewardElementUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ChestSmallRewardElementUI>("ChestSmallRewardElementUI")
        .Reference("rewardTexture", &ChestSmallRewardElementUI::rewardTexture)
        .Reference("currencyTexture", &ChestSmallRewardElementUI::currencyTexture)
        .Reference("currencyContainer", &ChestSmallRewardElementUI::currencyContainer)
        .Reference("rewardCount", &ChestSmallRewardElementUI::rewardCount)
        .Reference("rewardCountSprite", &ChestSmallRewardElementUI::rewardCountSprite)
        .Reference("rewardCountLabel", &ChestSmallRewardElementUI::rewardCountLabel)
        .Reference("indication", &ChestSmallRewardElementUI::indication);
}

}  // namespace Quillory
