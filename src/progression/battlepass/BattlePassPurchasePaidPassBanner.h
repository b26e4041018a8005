#pragma once
#include <vector>

#include "platform/engine/Connection.h"

#include "lobby/BaseBanner.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "progress/catalog/ItemParams.h"
#include "progression/battlepass/BattlePassRewardEntry.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The premium purchase banner, opened from the battle-pass window.
class BattlePassPurchasePaidPassBanner : public BaseBanner {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Engine::GameObject> _spendCurrencyButton;

    void Show() override;
    bool BuyPremiumAccess();
    // The price button found the player short of gems.
    void OnNotEnough() { Hide(); }
    // The price button's handlers, while the banner is enabled.
    void OnEnable() override;
    void OnDisable() override;
    const std::vector<BattlePassRewardEntryPtr>& Rows() const { return rows_; }
    const ItemParamsPtr& Price() const { return price_; }

private:
    std::vector<BattlePassRewardEntryPtr> rows_;
    ItemParamsPtr price_;
    std::vector<Engine::Connection> priceHandlers_;
};

}  // namespace Quillory
