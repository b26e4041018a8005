#pragma once
#include <vector>

#include "lobby/BaseBanner.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "progress/catalog/ItemParams.h"
#include "progression/battlepass/BattlePassRewardEntry.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The season-over banner: a last chance to buy premium for the untaken premium rewards;
// closing it asks for the season finish.
class BattlePassEndSeasonBanner : public BaseBanner {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> _headerLabel;
    Engine::Ref<Engine::GameObject> _spendCurrencyButton;
    Engine::Ref<Engine::GameObject> _finishButtonGo;

    void Show() override;
    void Hide() override;
    // The price button paid.
    bool BuyPremiumAccess();
    // A row taken in the rewards view, which gave the item itself.
    void OnRewardClicked(const BattlePassRewardEntryPtr& entry);
    const std::vector<BattlePassRewardEntryPtr>& Rows() const { return rows_; }
    const ItemParamsPtr& Price() const { return price_; }

private:
    std::vector<BattlePassRewardEntryPtr> rows_;
    ItemParamsPtr price_;
};

}  // namespace Quillory
