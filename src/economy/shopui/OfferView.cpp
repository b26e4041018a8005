/*
 * Fills the widgets of one offer view from a ShopOfferRecord and passes purchases on to
 * ShopOffersManager. Show stores the record, then sets timer, style, price and badge, calls the
 * ShowProducts hook of the derived view and lays out the tables last. Update works from the same
 * stored record and clears the offer's markers while the shop slide is in view. Both rely on the
 * tags that BuildTags derives from the offer's id.
 */
#include "economy/shopui/OfferView.h"

#include <cmath>
#include <exception>

#include "core/settings/Defs.h"
#include "economy/shop/InAppProductCatalog.h"
#include "economy/shop/ShopOffersManager.h"
#include "economy/shopui/ShopUI.h"
#include "platform/engine/Debug.h"
#include "ui/markers/MarkersController.h"

namespace Quillory {

namespace {

// "25" for 25, "1.5" for 1.5: the number as the badge's format fills it.
std::string Number(float value) {
    // Whole numbers skip the decimal path; the 1e9 bound keeps the cast to int64_t in range.
    if (std::floor(value) == value && std::fabs(value) < 1e9f) return std::to_string(static_cast<int64_t>(value));
    // std::to_string writes six decimals, so 1.5 becomes "1.500000" and loses its trailing zeros.
    // The dot stops the loop, so zeros of the whole part survive: 2000000000 ends as "2000000000."
    // and then drops the dot.
    std::string text = std::to_string(value);
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

void OfferView::Awake() {
    if (UI::SpendCurrencyButton* button = buyButton.Get()) Keep(button->AddClickedHandler([this] { Buy(); }));
}

// Null when the offer, its style id or the style table is missing; Show hands that null on to
// Apply.
const UIStyleSystem::UIStyle* OfferView::Style() const {
    const auto offer = Offer();
    if (!offer || offer->StyleId().empty()) return nullptr;
    const auto* table = ShopOffersManager::ShopStyles();
    return table ? table->Find(offer->StyleId()) : nullptr;
}

void OfferView::Show(const std::shared_ptr<ShopOfferRecord>& record) {
    record_ = record;
    if (!record || !record->IsValid()) return;
    const auto& offer = record->offer;
    if (OfferTimer* timer = offerTimer.Get()) timer->Show(record);
    if (Gui::Label* dev = devOfferNameLabel.Get()) {
        dev->gameObject()->SetActive(Core::Defs::IsVerboseLogging);
        if (Core::Defs::IsVerboseLogging) dev->SetText(offer->Id());
    }
    if (UIStyleSystem::UIStyleView* style = styleView.Get()) {
        style->Apply(Style());
    } else {
        Engine::Debug::LogError("Missed style view reference on ShopOfferView(" + gameObject()->name() + ")");
    }
    if (UI::SpendCurrencyButton* button = buyButton.Get()) {
        // Stays empty when the offer has no in-app id or the catalog doesn't know the product; the
        // button still gets Price().
        std::string storePrice;
        if (!offer->InAppId().empty()) {
            if (const auto* product = InAppProductCatalog::Instance().FindProduct(offer->InAppId())) storePrice = product->formattedPrice;
        }
        button->SetPrice(offer->Price(), storePrice, offer->Discount());
    }
    // Both badges are hidden first because a view is shown again on refresh and may still carry
    // the earlier one.
    if (Engine::GameObject* d = discountObj.Get()) d->SetActive(false);
    if (Engine::GameObject* v = valueObj.Get()) v->SetActive(false);
    // A discount takes precedence over a value: with discount 25 and value 3 the view shows "-25%"
    // and no "3x".
    if (offer->Discount() != 0.0f) {
        if (Engine::GameObject* d = discountObj.Get()) d->SetActive(true);
        if (Gui::Label* l = discountLabel.Get()) l->SetText("-" + Number(offer->Discount()) + "%");
    } else if (offer->Value() != 0.0f) {
        if (Engine::GameObject* v = valueObj.Get()) v->SetActive(true);
        if (Gui::Label* l = valueLabel.Get()) l->SetText(Number(offer->Value()) + "x");
    }
    // Runs before the tables are repositioned, since it may switch labels on or off and change
    // what they have to lay out.
    ShowProducts();
    for (const auto& t : tables) {
        if (Gui::Table* table = t.Get()) table->Reposition();
    }
    if (!shown_) BuildTags(offer->Id());
    shown_ = true;
}

// Splits a dotted id into one tag per part: "a.b" gives "a" and "b". Empty parts are skipped, so
// "a..b" gives the same two tags. An id without a dot becomes a single tag.
void OfferView::BuildTags(const std::string& name) {
    tags_ = std::make_unique<ZAZozidur::TagSet>();
    if (name.find('.') != std::string::npos) {
        size_t start = 0;
        while (start <= name.size()) {
            const size_t dot = name.find('.', start);
            const std::string part = name.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
            if (!part.empty()) tags_->Add(part);
            if (dot == std::string::npos) break;
            start = dot + 1;
        }
    } else {
        tags_->Add(name);
    }
    tagsName_ = name;
}

void OfferView::Update() {
    const auto offer = Offer();
    if (!shown_ || !offer || !ShopUI::IsShopSlideShown()) return;
    Gui::Widget* widget = selfWidget.Get();
    if (!widget || !widget->gameObject()->activeInHierarchy()) return;
    // A refreshed record can bring another offer, while Show builds the tags on the first showing
    // alone; tagsName_ reveals the change.
    if (offer->Id() != tagsName_) BuildTags(offer->Id());
    using Markers::MarkersController;
    auto& markers = MarkersController::Instance();
    // Asking first avoids a removal call on every frame.
    if (markers.HasMarkers(tags_.get(), MarkersController::Method::LooseAny, Markers::MarkerStorageKind::Progress)) {
        markers.RemoveMarkers(tags_.get(), -1, MarkersController::Method::LooseAny, Markers::MarkerStorageKind::Progress);
    }
}

void OfferView::Buy() {
    const auto offer = Offer();
    if (!offer) return;
    // The callback may run after the view is destroyed, so it holds a Ref to check and its own
    // share of the offer.
    ShopOffersManager::BuyOffer(offer, [view = Engine::Ref<OfferView>(this), offer] {
        try {
            if (OfferView* v = view.Get()) ShopUI::ShowObtainIndication(offer, v);
        } catch (const std::exception& e) {
            Engine::Debug::Log(std::string("Exception in show indication: ") + e.what());
        }
    });
}

void OfferView::Register(Engine::ComponentRegistry& registry) {
    BindFields(registry.Register<OfferView>("OfferView"));
}

}  // namespace Quillory
