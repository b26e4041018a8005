/*
 * Offers the paid pass for its price and closes once it is bought. Show loads the paid rows and
 * the price into the button, or hides the banner at once if the player already has premium. The
 * button's handlers live from OnEnable to OnDisable and lead to BuyPremiumAccess or, when funds
 * are short, to OnNotEnough.
 */
#include "progression/battlepass/BattlePassPurchasePaidPassBanner.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/windows/SpendCurrencyButton.h"
#include "progression/battlepass/BattlePassManager.h"

namespace Quillory {

namespace {
// Null when the reference is empty or the object has no such component, so callers test the
// result.
UI::SpendCurrencyButton* PriceButton(const Engine::Ref<Engine::GameObject>& go) {
    auto* object = go.Get();
    return object ? object->GetComponent<UI::SpendCurrencyButton>() : nullptr;
}
}  // namespace

void BattlePassPurchasePaidPassBanner::Show() {
    BaseBanner::Show();
    auto* manager = BattlePassManager::Instance();
    if (manager && manager->Season() && manager->HasPremium()) {
        Hide();
        return;
    }
    rows_ = manager ? manager->GetRewards({TypeReward::Paid}) : std::vector<BattlePassRewardEntryPtr>{};
    price_ = manager ? manager->PremiumPrice() : nullptr;
    // A successful purchase switches this button off, so it has to be switched on again for the
    // next showing.
    if (auto* button = _spendCurrencyButton.Get()) button->SetActive(true);
    if (auto* price = PriceButton(_spendCurrencyButton)) {
        price->SetPrice(price_, 0.0f);
        price->SetAvailable(true);
    }
}

void BattlePassPurchasePaidPassBanner::OnEnable() {
    BaseBanner::OnEnable();
    if (auto* price = PriceButton(_spendCurrencyButton)) {
        priceHandlers_.push_back(price->AddClickedHandler([this] { BuyPremiumAccess(); }));
        priceHandlers_.push_back(price->AddNotEnoughHandler([this] { OnNotEnough(); }));
    }
}

void BattlePassPurchasePaidPassBanner::OnDisable() {
    // The handlers capture this, so their connections are dropped whenever the banner is disabled;
    // OnEnable adds fresh ones.
    priceHandlers_.clear();
    BaseBanner::OnDisable();
}

bool BattlePassPurchasePaidPassBanner::BuyPremiumAccess() {
    auto* manager = BattlePassManager::Instance();
    // A failed purchase changes nothing here and leaves the banner open.
    if (!manager || !manager->BuyPremium()) return false;
    // Read again after the purchase, so that Rows() does not return entries fetched before premium
    // was bought.
    rows_ = manager->GetRewards({TypeReward::Paid});
    if (auto* button = _spendCurrencyButton.Get()) button->SetActive(false);
    Hide();
    return true;
}

void BattlePassPurchasePaidPassBanner::Register(Engine::ComponentRegistry& registry) {
    using B = BattlePassPurchasePaidPassBanner;
    registry.Register<B>("BattlePassPurchasePaidPassBanner")
        .Reference("_holder", static_cast<Engine::Ref<Engine::GameObject> B::*>(&B::_holder))
        .Reference("_spendCurrencyButton", &B::_spendCurrencyButton);
}

}  // namespace Quillory
