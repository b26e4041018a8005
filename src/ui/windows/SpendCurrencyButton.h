#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/tween/UITweener.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Label.h"
#include "platform/ui/Table.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/Widget.h"
#include "progress/catalog/ItemParams.h"
#include "progress/items/InventoryItem.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::UI {

class WidgetLayout;

// The price button: a currency price, a store price or free; coloured by affordability. A tap
// pays (the owning screen spends) or, short of coins or gems, sends the player to their offers.
class SpendCurrencyButton : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    // The shop's offers of a currency (the shop acts only while a lobby page is on top).
    struct ShopHooks {
        std::function<void()> openCoinOffers;
        std::function<void()> openGemOffers;
    };
    struct Statics {
        ShopHooks shop;
    };
    // The price text and, for a discounted store price, the old price.
    struct PriceText {
        std::string text;
        std::optional<std::string> oldPrice;
        bool operator==(const PriceText&) const = default;
    };

    static constexpr int32_t kCoins = 1001;
    static constexpr int32_t kGems = 2001;
    static constexpr int32_t kRealMoney = 8001;
    static constexpr const char* kFreeKey = "key_0209";

    Engine::Ref<Gui::Label> priceLabel;
    Engine::Ref<Gui::Label> discountLabel;
    Engine::Ref<Gui::Widget> discountStrokeWidget;
    Engine::Ref<Gui::UITexture> currencyTexture;
    Engine::Ref<Gui::Button> button;
    Engine::Ref<Gui::Table> priceTable;
    Engine::Ref<WidgetLayout> priceLayout;
    Engine::Ref<Engine::GameObject> obtainedObj;
    Engine::Ref<Engine::GameObject> notAvailableObj;
    Engine::Ref<Engine::GameObject> normalObj;
    Engine::Ref<Engine::GameObject> freeObj;
    Engine::Ref<Engine::GameObject> priceFX;
    std::vector<Engine::Ref<Tweening::UITweener>> freeTweeners;

    static ShopHooks& Shop();
    // The text of a paid price (coins, gems, ... or real money). The old price shows only for a
    // discount strictly between 0 and 100 percent of a price that can be read.
    static PriceText PaidPriceText(int32_t currencyId, int32_t amount, const std::string& storePriceText,
                                   float discountPercent);

    Engine::Connection AddNotEnoughHandler(Engine::Event<>::Fn fn) { return notEnough_.Add(std::move(fn)); }
    void RemoveNotEnoughHandler(Engine::Event<>::Token t) { notEnough_.Remove(t); }
    Engine::Connection AddClickedHandler(Engine::Event<>::Fn fn) { return clicked_.Add(std::move(fn)); }
    void RemoveClickedHandler(Engine::Event<>::Token t) { clicked_.Remove(t); }

    void SetPrice(const ItemParamsPtr& price, float discountPercent);
    void SetPrice(const ItemParamsPtr& price, const std::string& storePriceText, float discountPercent);
    void SetPriceItem(int32_t id, int32_t count, int32_t ownerId);
    void SetAvailable(bool available);
    bool IsAvailable() const { return isAvailable_; }
    void SetObtained(bool obtained);
    bool IsObtained() const { return isObtained_; }
    void SetFree(bool free);
    bool IsFree() const { return isFree_; }
    bool CanBuy() const { return isAvailable_ && !isObtained_ && canPay_; }
    bool CanPay() const { return canPay_; }
    const std::shared_ptr<InventoryItem>& CurrencyItem() const { return currencyItem_; }

    // A tap of the button.
    void Tap();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Redraw();
    void RefreshAffordability();
    void UpdateAffordability();
    bool IsRealMoney() const { return currencyItem_ && currencyItem_->Id() == kRealMoney; }

    Engine::Event<> notEnough_;
    Engine::Event<> clicked_;
    bool isInitialized_ = false;
    bool isAvailable_ = true;
    bool isObtained_ = false;
    std::shared_ptr<InventoryItem> currencyItem_;
    std::string storePriceText_;
    bool canPay_ = false;
    Gui::Color priceColor_ = Gui::Color::White();
    float discountPercent_ = 0.0f;
    bool isFree_ = false;
    Engine::Connection itemObtained_, itemSpent_;
};

}  // namespace Quillory::UI
