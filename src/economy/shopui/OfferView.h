/*
 * Declares the base of the shop's offer views: shared widget references, the shown record and the
 * hooks a derived view overrides. ShopUI creates a view, calls Show with a record and later
 * compares Record() and ViewName() to decide whether the view can stay. Derived views bind the
 * common fields through BindFields and add their own to the same builder.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/tools/TagSet.h"
#include "economy/shopui/OfferTimer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/Table.h"
#include "platform/ui/Widget.h"
#include "progress/items/ShopOfferRecord.h"
#include "ui/RefList.h"
#include "ui/styles/UIStyleView.h"
#include "ui/windows/SpendCurrencyButton.h"

namespace Quillory {

// The view of one offer record: the price button, the discount or value badge, the style, the
// timer and the "new" markers of its offer; buying goes through the offers manager.
class OfferView : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    // The fields every offer view binds.
    template <class T>
    static Engine::ComponentRegistry::Builder<T>& BindFields(Engine::ComponentRegistry::Builder<T>&& b) {
        // The casts turn members of OfferView into member pointers of T, the type the builder
        // registers. The argument may be a temporary, so chain further bindings to the returned
        // reference within the same expression, as the derived views do.
        return b.Reference("buyButton", static_cast<Engine::Ref<UI::SpendCurrencyButton> T::*>(&OfferView::buyButton))
            .Reference("discountObj", static_cast<Engine::Ref<Engine::GameObject> T::*>(&OfferView::discountObj))
            .Reference("valueObj", static_cast<Engine::Ref<Engine::GameObject> T::*>(&OfferView::valueObj))
            .Reference("discountLabel", static_cast<Engine::Ref<Gui::Label> T::*>(&OfferView::discountLabel))
            .Reference("valueLabel", static_cast<Engine::Ref<Gui::Label> T::*>(&OfferView::valueLabel))
            .Reference("styleView", static_cast<Engine::Ref<UIStyleSystem::UIStyleView> T::*>(&OfferView::styleView))
            .Reference("offerTimer", static_cast<Engine::Ref<OfferTimer> T::*>(&OfferView::offerTimer))
            .Reference("offerNameLabel", static_cast<Engine::Ref<Gui::Label> T::*>(&OfferView::offerNameLabel))
            .Reference("devOfferNameLabel", static_cast<Engine::Ref<Gui::Label> T::*>(&OfferView::devOfferNameLabel))
            .Reference("selfWidget", static_cast<Engine::Ref<Gui::Widget> T::*>(&OfferView::selfWidget))
            .Setter("tables", UI::RefList(static_cast<std::vector<Engine::Ref<Gui::Table>> T::*>(&OfferView::tables)));
    }

    Engine::Ref<UI::SpendCurrencyButton> buyButton;
    // After Show at most one of discountObj and valueObj is active.
    Engine::Ref<Engine::GameObject> discountObj;
    Engine::Ref<Engine::GameObject> valueObj;
    Engine::Ref<Gui::Label> discountLabel;
    Engine::Ref<Gui::Label> valueLabel;
    Engine::Ref<UIStyleSystem::UIStyleView> styleView;
    Engine::Ref<OfferTimer> offerTimer;
    Engine::Ref<Gui::Label> offerNameLabel;
    Engine::Ref<Gui::Label> devOfferNameLabel;
    // Its object must be active in the hierarchy before Update removes markers.
    Engine::Ref<Gui::Widget> selfWidget;
    // Repositioned at the end of Show, once labels and products have their final state.
    std::vector<Engine::Ref<Gui::Table>> tables;

    void Show(const std::shared_ptr<ShopOfferRecord>& record);
    const std::shared_ptr<ShopOfferRecord>& Record() const { return record_; }
    // Null without a record, so callers check the result.
    std::shared_ptr<ShopOffer> Offer() const { return record_ ? record_->offer : nullptr; }
    // ShopUI compares this with the offer's template and rebuilds a big view when they differ.
    const std::string& ViewName() const { return viewName_; }
    void SetViewName(const std::string& name) { viewName_ = name; }
    bool IsShown() const { return shown_; }
    // Buys the shown offer, as the price button's pay event does.
    void Buy();

    void Awake() override;
    void Update() override;

protected:
    // Virtual so that a derived view can choose another style; null is a valid result.
    virtual const UIStyleSystem::UIStyle* Style() const;
    // Called from Show after the price and badge are set, so an override can still adjust the same
    // button.
    virtual void ShowProducts() {}

private:
    void BuildTags(const std::string& name);

    std::string viewName_;
    std::shared_ptr<ShopOfferRecord> record_;
    // Null until the first valid Show; Update checks shown_ before it uses the tags.
    std::unique_ptr<ZAZozidur::TagSet> tags_;
    // The offer id that tags_ was built from.
    std::string tagsName_;
    bool shown_ = false;
};

}  // namespace Quillory
