#pragma once
#include "economy/rewardviews/RewardElementUI.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/UITexture.h"
#include "ui/indication/IndicationStepAbstract.h"

namespace Quillory {

// A chest's card of a new cat: its picture and name, presented as the big reward.
class ChestNewCatRewardElementUI : public RewardElementUI {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> itemNameLabel;
    Engine::Ref<Gui::UITexture> rewardTexture;
    Engine::Ref<UI::IndicationStepAbstract> indicationInfoTweener;

    void Show(const ItemParamsPtr& item) override;
};

}  // namespace Quillory
