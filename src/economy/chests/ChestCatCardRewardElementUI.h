#pragma once
#include "economy/rewardviews/RewardElementUI.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/UITexture.h"
#include "ui/indication/IndicationStepAbstract.h"
#include "ui/indication/IndicationStepProgressBar.h"
#include "ui/indication/IndicationStepTweener.h"
#include "ui/widgets/ProgressBarContainer.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// A chest's card of a cat's cards: the cards fill the bar towards the cat's next level, and the
// upgrade look comes on once the level can be bought.
class ChestCatCardRewardElementUI : public RewardElementUI {
public:
    static void Register(Engine::ComponentRegistry& registry);

    static constexpr const char* kNormalBar = "progress_bar_purple";
    static constexpr const char* kUpgradeBar = "progress_bar_green";

    Engine::Ref<Gui::UITexture> rewardTexture;
    Engine::Ref<Gui::Label> rewardCountLabel;
    Engine::Ref<Engine::GameObject> upgradeAvailableArrow;
    Engine::Ref<Gui::UITexture> cardIconTexture;
    Engine::Ref<Engine::GameObject> upgradeAvailableContainer;
    Engine::Ref<Gui::Label> itemNameLabel;
    Engine::Ref<UI::ProgressBarContainer> progressBarContainer;
    Engine::Ref<UI::IndicationStepAbstract> indicationInfoAlphaTweener;
    // The bar is the base's indicationProgressBar.
    Engine::Ref<UI::IndicationStepAbstract> indicationInfoTweener;
    Engine::Ref<UI::IndicationStepTweener> indicationUpgradeAvailableTweener;

    void Show(const ItemParamsPtr& item) override;
    bool UpgradeLookShown() const { return upgradeLook_; }

    void OnDestroy() override;

private:
    void SetUpgradeLook(bool on);
    void DropSubscriptions();
    uint64_t filledToken_ = 0;
    uint64_t completedToken_ = 0;
    bool upgradeLook_ = false;
};

}  // namespace Quillory
