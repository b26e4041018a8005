#pragma once
#include "economy/rewardviews/RewardElementUI.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/UITexture.h"
#include "ui/indication/IndicationStepAbstract.h"
#include "ui/indication/IndicationStepTextCounter.h"

namespace Quillory {

// A chest's card of a currency: the owned amount counts up by the reward.
class ChestCurrencyRewardElementUI : public RewardElementUI {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::UITexture> currencyTexture;
    Engine::Ref<Gui::Label> currencyCountLabel;
    Engine::Ref<Gui::UITexture> currencyMiniRewardTexture;
    Engine::Ref<Gui::Label> itemNameLabel;
    Engine::Ref<UI::IndicationStepTextCounter> indicationTextCurrency;
    Engine::Ref<UI::IndicationStepAbstract> indicationCounter;

    void Show(const ItemParamsPtr& item) override;
};

}  // namespace Quillory
