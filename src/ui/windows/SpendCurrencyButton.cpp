/*
 * Shows a price on a button and decides what a tap does. SetPrice, SetPriceItem and SetFree store
 * the price state, Redraw turns it into texts, icon and visibility, and RefreshAffordability sets
 * canPay_ and the label colour. While enabled, the button follows inventory events for its own
 * currency. Tap relies on the stored canPay_ to raise either the click event or the not-enough
 * event; the button itself spends nothing.
 */
#include "ui/windows/SpendCurrencyButton.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"
#include "progress/catalog/ItemType.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/CurrencyItem.h"
#include "progress/items/ItemTypeRegistry.h"
#include "ui/WidgetLayout.h"

namespace Quillory::UI {

namespace {

void SetShown(Engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Null when the price does not make a currency item, so currencyItem_ never holds another kind.
std::shared_ptr<InventoryItem> CurrencyObjectOf(const ItemParamsPtr& price) {
    auto item = ItemTypeRegistry::CreateItem(price);
    return std::dynamic_pointer_cast<Quillory::CurrencyItem>(item) ? item : nullptr;
}

// A store text kept to its digits and points, read in the invariant form; none when it is not a number.
std::optional<double> ReadStorePrice(const std::string& text) {
    std::string number;
    for (char c : text) {
        if ((c >= '0' && c <= '9') || c == '.') number.push_back(c);
    }
    if (number.empty()) return std::nullopt;
    double value = 0.0;
    const char* end = number.data() + number.size();
    auto [ptr, ec] = std::from_chars(number.data(), end, value);
    // The whole text must be one number: "$4.99" is cut to "4.99" and read, but "1.299.00" stops
    // at the second point and gives none.
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

// The hooks belong to the current world, so all buttons in it share them.
SpendCurrencyButton::ShopHooks& SpendCurrencyButton::Shop() {
    return Engine::World::Current().Statics<SpendCurrencyButton>().shop;
}

SpendCurrencyButton::PriceText SpendCurrencyButton::PaidPriceText(int32_t currencyId, int32_t amount,
                                                                  const std::string& storePriceText,
                                                                  float discountPercent) {
    PriceText out;
    // Other currencies show the bare amount, and a discount gives them no old price.
    if (currencyId != kRealMoney) {
        out.text = std::to_string(amount);
        return out;
    }
    double reference = 0.0;
    // Without a store text the amount itself stands in, so 5 becomes "5$" and is also the base for
    // the old price.
    if (storePriceText.empty()) {
        out.text = std::to_string(amount) + "$";
        reference = amount;
    } else {
        out.text = storePriceText;
        // The point replaces the comma in the shown text too, so "4,99" is displayed as "4.99".
        for (char& c : out.text) {
            if (c == ',') c = '.';
        }
        // An unreadable store text leaves the reference at 0, which means no old price.
        if (discountPercent != 0.0f) reference = ReadStorePrice(out.text).value_or(0.0);
    }
    // 100 % and more would divide by zero or give a negative old price; below 0 it would be cheaper.
    if (reference != 0.0 && discountPercent > 0.0f && discountPercent < 100.0f) {
        // Works back from the reduced price and rounds up: 4.99 at 50 % is 4.99 / 0.5 = 9.98,
        // shown as "10" without a currency sign.
        const double old = std::ceil(reference / (1.0 - static_cast<double>(discountPercent) / 100.0));
        out.oldPrice = std::to_string(static_cast<int64_t>(old));
    }
    return out;
}

void SpendCurrencyButton::Awake() {
    if (auto* b = button.Get()) Keep(b->onClick.Add([this] { Tap(); }));
    // Remembered so that UpdateAffordability can go back from white to the label's own colour.
    if (auto* label = priceLabel.Get()) priceColor_ = label->color();
    isInitialized_ = true;
    // The free text is localised, so a language change has to draw it again.
    Keep(Localisation::Localization::AddLanguageChangedHandler([this] { Redraw(); }));
}

void SpendCurrencyButton::OnEnable() {
    auto& inventory = InventoryManager::Instance();
    itemObtained_ = inventory.ItemObtained.Add([this](const std::shared_ptr<InventoryItem>&, const ItemParamsPtr& r) {
        // Only the balance has changed, not the price, so the colour and canPay_ are enough and a
        // full redraw is not needed.
        if (r && currencyItem_ && r->Id() == currencyItem_->Id()) RefreshAffordability();
    });
    itemSpent_ = inventory.ItemSpent.Add([this](const ItemParamsPtr& r) {
        if (r && currencyItem_ && r->Id() == currencyItem_->Id()) RefreshAffordability();
    });
    // Balance changes are not heard while the button is disabled, so its state is worked out again
    // here.
    Redraw();
}

void SpendCurrencyButton::OnDisable() {
    itemObtained_.Disconnect();
    itemSpent_.Disconnect();
}

void SpendCurrencyButton::SetPrice(const ItemParamsPtr& price, float discountPercent) {
    discountPercent_ = discountPercent;
    // No price at all and a negative id both mean free.
    isFree_ = !price || price->Id() < 0;
    if (!isFree_ && price->ItemType() != ItemType::Currency) return;
    currencyItem_ = isFree_ ? nullptr : CurrencyObjectOf(price);
    Redraw();
}

void SpendCurrencyButton::SetPrice(const ItemParamsPtr& price, const std::string& storePriceText,
                                   float discountPercent) {
    // Stored first because SetPrice redraws with it; it also stays in place for later calls
    // without a store text.
    storePriceText_ = storePriceText;
    SetPrice(price, discountPercent);
}

void SpendCurrencyButton::SetPriceItem(int32_t id, int32_t count, int32_t ownerId) {
    auto reference = ItemParams::Create(id, count);
    reference->SetOwner(ownerId);
    currencyItem_ = CurrencyObjectOf(reference);
    // Before Awake nothing is drawn; OnEnable does the first Redraw.
    if (isInitialized_) Redraw();
}

void SpendCurrencyButton::Redraw() {
    // Past this line currencyItem_ is set whenever isFree_ is false, which the uses of it below
    // depend on.
    if (!currencyItem_ && !isFree_) return;
    // Hidden first and shown again only for a new old price, so that an earlier discount does not
    // stay visible.
    SetShown(discountLabel.Get() ? discountLabel->gameObject() : nullptr, false);
    if (auto* label = priceLabel.Get()) {
        SetShown(normalObj.Get(), !isFree_);
        SetShown(freeObj.Get(), isFree_);
        SetShown(priceFX.Get(), !isFree_);
        for (auto& ref : freeTweeners) {
            if (auto* t = ref.Get()) {
                // Rewound in both cases, so a button that stops being free does not keep a
                // half-played state.
                t->ResetToBeginning();
                if (isFree_) t->PlayForward();
            }
        }
        if (isFree_) {
            label->SetText(Localisation::Localization::Get(kFreeKey));
        } else {
            const PriceText price =
                PaidPriceText(currencyItem_->Id(), currencyItem_->Count(), storePriceText_, discountPercent_);
            if (price.oldPrice && discountLabel.Get()) {
                SetShown(discountLabel->gameObject(), true);
                discountLabel->SetText(*price.oldPrice);
                if (auto* stroke = discountStrokeWidget.Get()) stroke->ResetAndUpdateAnchors();
            }
            label->SetText(price.text);
        }
    }
    if (auto* texture = currencyTexture.Get()) {
        // A real-money price carries its currency in the text, so it has no icon.
        const bool hidden = isFree_ || IsRealMoney();
        SetShown(texture->gameObject(), !hidden);
        if (!hidden) texture->SetMainTexture(std::make_shared<const Gui::Texture>(Gui::Texture{currencyItem_->Icon(), 0, 0}));
    }
    // The layout comes after the texts and visibility are set, so that it works with the final
    // contents.
    if (auto* table = priceTable.Get()) table->Reposition();
    if (auto* layout = priceLayout.Get()) layout->Reposition();
    RefreshAffordability();
}

void SpendCurrencyButton::RefreshAffordability() {
    // Neither case depends on the inventory, so paying is possible at once; this path leaves the
    // button's enabled state alone.
    if (isFree_ || IsRealMoney()) {
        if (auto* label = priceLabel.Get()) label->SetColor(priceColor_);
        canPay_ = true;
        return;
    }
    UpdateAffordability();
}

void SpendCurrencyButton::UpdateAffordability() {
    canPay_ = currencyItem_ && InventoryManager::Instance().HasEnough(currencyItem_->Params());
    if (auto* label = priceLabel.Get()) {
        // White marks a price that cannot be paid on an available button; an unavailable button
        // keeps priceColor_ even when the balance is too low.
        const bool white = (!currencyItem_ || !canPay_) && isAvailable_;
        label->SetColor(white || !isInitialized_ ? Gui::Color::White() : priceColor_);
    }
    // Enabled by availability alone: a button that is too expensive must still take the tap that
    // leads to notEnough_ and the offers.
    if (auto* b = button.Get()) b->SetIsEnabled(isAvailable_);
}

void SpendCurrencyButton::SetAvailable(bool available) {
    isAvailable_ = available;
    // Set here as well because RefreshAffordability returns before touching the button for free
    // and real-money prices.
    if (auto* b = button.Get()) b->SetIsEnabled(available);
    SetShown(notAvailableObj.Get(), !available);
    RefreshAffordability();
}

void SpendCurrencyButton::SetObtained(bool obtained) {
    // Stored before the check below, so Tap is blocked even if the template has no obtainedObj.
    isObtained_ = obtained;
    if (!obtainedObj.Get()) return;
    if (auto* b = button.Get()) SetShown(b->gameObject(), !obtained);
    SetShown(obtainedObj.Get(), obtained);
}

void SpendCurrencyButton::SetFree(bool free) {
    // The price is kept, so SetFree(false) brings it back; with no currencyItem_ Redraw returns
    // and the last picture stays.
    isFree_ = free;
    Redraw();
}

void SpendCurrencyButton::Tap() {
    if ((!currencyItem_ && !isFree_) || !isAvailable_ || isObtained_) return;
    // The value from the last refresh, not a new inventory query, so code that changes the price
    // must end in RefreshAffordability.
    if (canPay_) {
        clicked_.Raise();
        return;
    }
    if (!currencyItem_) return;
    notEnough_.Raise();
    const int32_t id = currencyItem_->Id();
    auto& shop = Shop();
    // An empty std::function throws when called, so a hook that is not set is skipped; notEnough_
    // has been raised in either case.
    if (id == kCoins && shop.openCoinOffers) shop.openCoinOffers();
    if (id == kGems && shop.openGemOffers) shop.openGemOffers();
}

void SpendCurrencyButton::Register(Engine::ComponentRegistry& registry) {
    registry.Register<SpendCurrencyButton>("SpendCurrencyButton")
        .Reference("priceLabel", &SpendCurrencyButton::priceLabel)
        .Reference("discountLabel", &SpendCurrencyButton::discountLabel)
        .Reference("discountStrokeWidget", &SpendCurrencyButton::discountStrokeWidget)
        .Reference("currencyTexture", &SpendCurrencyButton::currencyTexture)
        .Reference("button", &SpendCurrencyButton::button)
        .Reference("priceTable", &SpendCurrencyButton::priceTable)
        .Reference("obtainedObj", &SpendCurrencyButton::obtainedObj)
        .Reference("notAvailableObj", &SpendCurrencyButton::notAvailableObj)
        .Reference("normalObj", &SpendCurrencyButton::normalObj)
        .Reference("freeObj", &SpendCurrencyButton::freeObj)
        .Reference("priceFX", &SpendCurrencyButton::priceFX);
}

}  // namespace Quillory::UI
