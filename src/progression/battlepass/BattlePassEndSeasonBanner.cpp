/*
 * Offers premium once more when the season is over. Show() reads rows, season number and price
 * from the manager, and Hide() requests the season finish, whether it is reached by closing the
 * banner, by a purchase or from Show() itself.
 */
#include "progression/battlepass/BattlePassEndSeasonBanner.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Text.h"
#include "progression/battlepass/BattlePassManager.h"

namespace Quillory {

void BattlePassEndSeasonBanner::Show() {
    BaseBanner::Show();
    auto* manager = BattlePassManager::Instance();
    // A premium owner has nothing to buy, so the banner closes itself at once and leaves rows,
    // header and price as they were.
    if (manager && manager->Season() && manager->HasPremium()) {
        manager->RequestSeasonFinish();
        Hide();
        return;
    }
    rows_ = manager ? manager->GetRewards({TypeReward::Paid}) : std::vector<BattlePassRewardEntryPtr>{};
    if (auto* label = _headerLabel.Get()) label->SetText(Engine::Format("Season {0}", manager ? manager->SeasonNumber() : 0));
    // BuyPremiumAccess() switches this button off, so a banner shown again has to switch it back
    // on.
    if (auto* button = _spendCurrencyButton.Get()) button->SetActive(true);
    price_ = manager ? manager->PremiumPrice() : nullptr;
}

void BattlePassEndSeasonBanner::Hide() {
    if (auto* manager = BattlePassManager::Instance()) manager->RequestSeasonFinish();
    BaseBanner::Hide();
}

bool BattlePassEndSeasonBanner::BuyPremiumAccess() {
    auto* manager = BattlePassManager::Instance();
    if (!manager || !manager->BuyPremium()) return false;
    rows_ = manager->GetRewards({TypeReward::Paid});
    if (auto* button = _spendCurrencyButton.Get()) button->SetActive(false);
    if (auto* finish = _finishButtonGo.Get()) finish->SetActive(true);
    Hide();
    return true;
}

void BattlePassEndSeasonBanner::OnRewardClicked(const BattlePassRewardEntryPtr& entry) {
    auto* manager = BattlePassManager::Instance();
    if (!entry || !manager || !manager->Season()) return;
    manager->MarkRewardGiven(entry->Level, entry->Track);
}

void BattlePassEndSeasonBanner::Register(Engine::ComponentRegistry& registry) {
    using B = BattlePassEndSeasonBanner;
    // _holder is inherited, so its member pointer has the base class's type; the cast makes it a
    // member pointer of B like the others.
    registry.Register<B>("BattlePassEndSeasonBanner")
        .Reference("_holder", static_cast<Engine::Ref<Engine::GameObject> B::*>(&B::_holder))
        .Reference("_headerLabel", &B::_headerLabel)
        .Reference("_spendCurrencyButton", &B::_spendCurrencyButton)
        .Reference("_finishButtonGo", &B::_finishButtonGo);
}

}  // namespace Quillory
