/*
 * Runs one reward card from setup to its indication steps. Show fills the widgets and the step
 * group, then PlayAppearance starts a sound and an animator state. The trigger's end event leads
 * to OnShowAnimationEnd, which plays the queued steps or raises the group's Completed when there
 * are none. The subscription to that event is held in endToken_, where 0 means none, and is
 * dropped on the end event, on a reset and on destruction.
 */
#include "economy/rewardviews/RewardElementUI.h"

#include "core/sounds/InLobbyInterfaceSoundsController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Texture.h"
#include "progress/catalog/ItemType.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/items/CatItem.h"

namespace Quillory {

void RewardElementUI::SetShown(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (auto* g = go.Get(); g && g->activeSelf() != on) g->SetActive(on);
}

void RewardElementUI::SetTexture(const Engine::Ref<Gui::UITexture>& widget, const std::string& path) {
    if (auto* w = widget.Get()) w->SetMainTexture(std::make_shared<const Gui::Texture>(Gui::Texture{path, 0, 0}));
}

void RewardElementUI::SetText(const Engine::Ref<Gui::Label>& label, const std::string& text) {
    if (auto* l = label.Get()) l->SetText(text);
}

void RewardElementUI::ClearGroup(UI::IndicationStepGroup* group) {
    if (group) group->indicationSteps.clear();
}

std::shared_ptr<InventoryItem> RewardElementUI::Defined(const ItemParamsPtr& item) {
    return item ? InventoryManager::Instance().CreateItem(*item) : nullptr;
}

std::shared_ptr<CatItem> RewardElementUI::OwnerCat(const ItemParamsPtr& item) {
    if (!item || item->Owner() == 0) return nullptr;
    return InventoryManager::Instance().GetById<CatItem>(item->Owner());
}

// The cat's card count is taken as already including the reward, so the item must be in the
// inventory before this runs. With 30 cards held, 12 of them new, and 25 needed: after is 30,
// before is 18.
RewardElementUI::CardProgress RewardElementUI::CardProgressOf(const ItemParamsPtr& item,
                                                              const std::shared_ptr<CatItem>& cat) {
    CardProgress p;
    p.after = cat ? cat->Cards() : (item ? item->Count() : 0);
    p.before = p.after - (item ? item->Count() : 0);
    p.needed = cat ? cat->CardsToUpgrade() : 0;
    return p;
}

void RewardElementUI::Show(const ItemParamsPtr& item) {
    UI::IndicationStepGroup* group = rewardGroup.Get();
    // Steps of the previous reward would otherwise play again.
    ClearGroup(group);
    SetShown(upgradeCurrentlyAvailable, false);
    const auto defined = Defined(item);
    const ItemType type = defined ? defined->Type() : ItemType::None;
    if (type == ItemType::CatCard) {
        const auto cat = OwnerCat(item);
        const std::string icon = cat ? cat->Icon() : defined->Icon();
        SetTexture(itemTexture, icon);
        SetTexture(itemAnimTexture, icon);
        const CardProgress p = CardProgressOf(item, cat);
        if (auto* bar = indicationProgressBar.Get()) {
            bar->gameObject()->SetActive(true);
            if (auto* container = bar->progressBar.Get()) {
                container->SetProgress(static_cast<float>(p.before), static_cast<float>(p.needed));
            }
            bar->Setup(p.before, p.after, p.needed, p.needed);
            // True only when this reward reaches the goal: 18 to 30 with 25 needed crosses it, 26
            // to 38 does not.
            bar->thresholdCrossed = p.after >= p.needed && p.before < p.needed;
            if (group) group->AddStep(bar);
        }
        // Judged by the amount before the reward, so an upgrade reached by this very reward does
        // not show here.
        SetShown(upgradeAvailable, p.before >= p.needed);
    } else {
        if (auto* bar = indicationProgressBar.Get()) bar->gameObject()->SetActive(false);
        SetShown(upgradeAvailable, false);
        const std::string icon = defined ? defined->Icon() : std::string();
        SetTexture(itemTexture, icon);
        SetTexture(itemAnimTexture, icon);
    }
    const bool isCat = type == ItemType::Cat;
    SetShown(newCatAvailable, isCat);
    SetText(itemName, defined ? defined->LocalizedName() : std::string());
    if (auto* count = itemCount.Get()) {
        count->SetText("X" + std::to_string(item ? item->Count() : 0));
        count->gameObject()->SetActive(!isCat);
    }
    // Comes last because a card with no state to play ends its appearance inside this call, and
    // the steps must be queued by then.
    PlayAppearance(isCat);
}

void RewardElementUI::PlayAppearance(bool bigReward) {
    // Subscribed before the state starts, so its end event finds a listener.
    Subscribe();
    auto* sounds = Sound::InLobbyInterfaceSoundsController::Instance();
    playedState_ = bigReward ? kShowBigReward : kShowCommonReward;
    if (sounds) {
        if (bigReward) sounds->PlayNewCatReward();
        else sounds->PlayChestNextReward();
    }
    Animation::Animator* animator = cardsUiAnimator.Get();
    if (animator && animator->HasState(0, Animation::Animator::StringToHash(playedState_))) {
        animator->Play(playedState_, 0);
        return;
    }
    // Nothing to play: the appearance is over.
    OnShowAnimationEnd();
}

void RewardElementUI::Subscribe() {
    // A second Show before the first has ended would otherwise leave two listeners, and the steps
    // would be started twice.
    Unsubscribe();
    if (auto* trigger = animTrigger.Get()) endToken_ = trigger->EndAnim.Add([this] { OnShowAnimationEnd(); }).Detach();
}

void RewardElementUI::Unsubscribe() {
    if (auto* trigger = animTrigger.Get(); trigger && endToken_ != 0) trigger->EndAnim.Remove(endToken_);
    endToken_ = 0;
}

void RewardElementUI::OnShowAnimationEnd() {
    Unsubscribe();
    UI::IndicationStepGroup* group = rewardGroup.Get();
    if (!group) return;
    // With no steps to play, Completed is raised here so that a listener waiting for the group
    // still hears of the end.
    if (!group->indicationSteps.empty()) group->Play();
    else group->Completed.Raise();
}

// An appearance cut short here no longer starts the steps, as its listener is gone.
void RewardElementUI::ResetToIdle() {
    if (auto* animator = cardsUiAnimator.Get()) animator->Play(kIdle, 0);
    Unsubscribe();
}

void RewardElementUI::OnDestroy() { Unsubscribe(); }

void RewardElementUI::Register(Engine::ComponentRegistry& registry) {
    BindFields(registry.Register<RewardElementUI>("RewardElementUI"));
}

}  // namespace Quillory
