#include "progression/battlepass/BattlePassPurchasePaidPassBanner.h"

#include "platform/engine/ComponentRegistry.h"
#include "progression/battlepass/BattlePassManager.h"

namespace Quillory {

void BattlePassPurchasePaidPassBanner::Show() {
    BaseBanner::Show();
    auto* manager = BattlePassManager::Instance();
    if (manager && manager->Season() && manager->HasPremium()) {
        Hide();
        return;
    }
    rows_ = manager ? manager->GetRewards({TypeReward::Paid}) : std::vector<BattlePassRewardEntryPtr>{};
    price_ = manager ? manager->PremiumPrice() : nullptr;
    if (auto* button = _spendCurrencyButton.Get()) button->SetActive(true);
}

bool BattlePassPurchasePaidPassBanner::BuyPremiumAccess() {
    auto* manager = BattlePassManager::Instance();
    if (!manager || !manager->BuyPremium()) return false;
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
