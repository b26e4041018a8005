/*
 * Fills the card for a cat's cards and queues its animation steps in rewardGroup. Show compares
 * the card counts before and after the reward with the number needed for the next level. From that
 * it chooses whether the upgrade look is there at once, comes when the bar fills, or stays off.
 * The two event handlers are held by token and dropped before the next Show and on destruction.
 */
#include "economy/chests/ChestCatCardRewardElementUI.h"

#include "platform/engine/ComponentRegistry.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/CatItem.h"

namespace Quillory {

// The plain card icon gives way to the upgrade container and arrow, and the bar changes its sprite
// with them.
void ChestCatCardRewardElementUI::SetUpgradeLook(bool on) {
    upgradeLook_ = on;
    SetShown(upgradeAvailableContainer, on);
    SetShown(upgradeAvailableArrow, on);
    if (auto* icon = cardIconTexture.Get()) icon->gameObject()->SetActive(!on);
    if (auto* bar = progressBarContainer.Get()) bar->SetForegroundSprite(on ? kUpgradeBar : kNormalBar);
}

// Must run before new handlers are added, or a card shown twice would answer one Filled event
// twice and the first token would be lost.
void ChestCatCardRewardElementUI::DropSubscriptions() {
    if (auto* bar = indicationProgressBar.Get(); bar && filledToken_ != 0) bar->Filled.Remove(filledToken_);
    if (auto* group = rewardGroup.Get(); group && completedToken_ != 0) group->Completed.Remove(completedToken_);
    filledToken_ = completedToken_ = 0;
}

void ChestCatCardRewardElementUI::Show(const ItemParamsPtr& item) {
    DropSubscriptions();
    UI::IndicationStepGroup* group = rewardGroup.Get();
    ClearGroup(group);
    const auto cat = OwnerCat(item);
    const CardProgress p = CardProgressOf(item, cat);
    const auto defined = Defined(item);
    SetTexture(rewardTexture, cat ? cat->Icon() : (defined ? defined->Icon() : std::string()));
    SetText(rewardCountLabel, "X" + std::to_string(item ? item->Count() : 0));
    SetText(itemNameLabel, defined ? defined->LocalizedName() : std::string());
    if (auto* bar = indicationProgressBar.Get()) bar->Setup(p.before, p.after, p.needed, p.needed);
    if (group) {
        if (auto* alpha = indicationInfoAlphaTweener.Get()) group->AddStep(alpha);
        if (auto* bar = indicationProgressBar.Get()) group->AddStep(bar);
    }
    // Starts from the plain look, as an earlier Show may have left the upgrade look on.
    SetUpgradeLook(false);
    bool upgradeReached = false;
    // With 10 needed: 10 before the reward gives the look at once, 7 before and 12 after gives it
    // when the bar reports Filled, and 3 before and 6 after leaves it off.
    if (p.before >= p.needed) {
        SetUpgradeLook(true);
        upgradeReached = true;
    } else if (p.after >= p.needed) {
        if (auto* bar = indicationProgressBar.Get()) filledToken_ = bar->Filled.Add([this] { SetUpgradeLook(true); }).Detach();
        if (group) {
            if (auto* info = indicationInfoTweener.Get()) group->AddStep(info);
        }
        upgradeReached = true;
    }
    if (upgradeReached && group) {
        completedToken_ = group->Completed.Add([this] {
            if (auto* t = indicationUpgradeAvailableTweener.Get()) t->Play();
        }).Detach();
    }
    PlayAppearance(false);
}

void ChestCatCardRewardElementUI::OnDestroy() {
    DropSubscriptions();
    RewardElementUI::OnDestroy();
}

void ChestCatCardRewardElementUI::Register(Engine::ComponentRegistry& registry) {
    BindFields(registry.Register<ChestCatCardRewardElementUI>("ChestCatCardRewardElementUI"))
        .Reference("rewardTexture", &ChestCatCardRewardElementUI::rewardTexture)
        .Reference("rewardCountLabel", &ChestCatCardRewardElementUI::rewardCountLabel)
        .Reference("upgradeAvailableArrow", &ChestCatCardRewardElementUI::upgradeAvailableArrow)
        .Reference("cardIconTexture", &ChestCatCardRewardElementUI::cardIconTexture)
        .Reference("upgradeAvailableContainer", &ChestCatCardRewardElementUI::upgradeAvailableContainer)
        .Reference("itemNameLabel", &ChestCatCardRewardElementUI::itemNameLabel)
        .Reference("progressBarContainer", &ChestCatCardRewardElementUI::progressBarContainer)
        .Reference("indicationInfoAlphaTweener", &ChestCatCardRewardElementUI::indicationInfoAlphaTweener)
        .Reference("indicationInfoTweener", &ChestCatCardRewardElementUI::indicationInfoTweener)
        .Reference("indicationUpgradeAvailableTweener", &ChestCatCardRewardElementUI::indicationUpgradeAvailableTweener);
}

}  // namespace Quillory
