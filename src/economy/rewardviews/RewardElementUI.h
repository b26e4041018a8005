#pragma once
#include <string>

#include "economy/rewardviews/CatchEndAnimTrigger.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "platform/ui/UITexture.h"
#include "progress/catalog/ItemParams.h"
#include "progress/items/InventoryItem.h"
#include "ui/indication/IndicationStepGroup.h"
#include "ui/indication/IndicationStepProgressBar.h"

namespace Quillory {

class CatItem;

// One obtained item as a card: its appearance, its sound and, for a cat's cards, the card
// progress towards the cat's next level. Its indication steps play once the appearance has ended.
class RewardElementUI : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);
    // The fields every card built on this one carries.
    template <class T>
    static Engine::ComponentRegistry::Builder<T>& BindFields(Engine::ComponentRegistry::Builder<T>&& b) {
        using R = RewardElementUI;
        return b.Reference("cardsUiAnimator", static_cast<Engine::Ref<Animation::Animator> T::*>(&R::cardsUiAnimator))
            .Reference("animTrigger", static_cast<Engine::Ref<CatchEndAnimTrigger> T::*>(&R::animTrigger))
            .Reference("rewardGroup", static_cast<Engine::Ref<UI::IndicationStepGroup> T::*>(&R::rewardGroup))
            .Reference("itemTexture", static_cast<Engine::Ref<Gui::UITexture> T::*>(&R::itemTexture))
            .Reference("itemAnimTexture", static_cast<Engine::Ref<Gui::UITexture> T::*>(&R::itemAnimTexture))
            .Reference("itemName", static_cast<Engine::Ref<Gui::Label> T::*>(&R::itemName))
            .Reference("itemCount", static_cast<Engine::Ref<Gui::Label> T::*>(&R::itemCount))
            .Reference("upgradeAvailable", static_cast<Engine::Ref<Engine::GameObject> T::*>(&R::upgradeAvailable))
            .Reference("upgradeCurrentlyAvailable",
                       static_cast<Engine::Ref<Engine::GameObject> T::*>(&R::upgradeCurrentlyAvailable))
            .Reference("newCatAvailable", static_cast<Engine::Ref<Engine::GameObject> T::*>(&R::newCatAvailable))
            .Reference("indicationProgressBar",
                       static_cast<Engine::Ref<UI::IndicationStepProgressBar> T::*>(&R::indicationProgressBar));
    }

    static constexpr const char* kShowBigReward = "ShowBigReward";
    static constexpr const char* kShowCommonReward = "ShowCommonReward";
    static constexpr const char* kIdle = "Idle";

    Engine::Ref<Animation::Animator> cardsUiAnimator;
    Engine::Ref<CatchEndAnimTrigger> animTrigger;
    Engine::Ref<UI::IndicationStepGroup> rewardGroup;
    Engine::Ref<Gui::UITexture> itemTexture;
    Engine::Ref<Gui::UITexture> itemAnimTexture;
    Engine::Ref<Gui::Label> itemName;
    Engine::Ref<Gui::Label> itemCount;
    Engine::Ref<Engine::GameObject> upgradeAvailable;
    Engine::Ref<Engine::GameObject> upgradeCurrentlyAvailable;
    Engine::Ref<Engine::GameObject> newCatAvailable;
    Engine::Ref<UI::IndicationStepProgressBar> indicationProgressBar;

    // Sets the card up for one obtained item and starts its appearance.
    virtual void Show(const ItemParamsPtr& item);
    UI::IndicationStepGroup* RewardGroup() const { return rewardGroup.Get(); }
    void ResetToIdle();

    // For reports and tests: the state the last Show played.
    const std::string& PlayedState() const { return playedState_; }

    void OnDestroy() override;

protected:
    // The cards before and after the reward, and the cards the cat's level needs.
    struct CardProgress {
        int32_t before = 0, after = 0, needed = 0;
    };
    static CardProgress CardProgressOf(const ItemParamsPtr& item, const std::shared_ptr<CatItem>& cat);
    static std::shared_ptr<CatItem> OwnerCat(const ItemParamsPtr& item);
    static std::shared_ptr<InventoryItem> Defined(const ItemParamsPtr& item);
    static void SetShown(const Engine::Ref<Engine::GameObject>& go, bool on);
    static void SetTexture(const Engine::Ref<Gui::UITexture>& widget, const std::string& path);
    static void SetText(const Engine::Ref<Gui::Label>& label, const std::string& text);
    static void ClearGroup(UI::IndicationStepGroup* group);

    // Plays the appearance: a state of the card's machine, ended by its clip's last event; a card
    // without the state (or without a machine) ends its appearance at once.
    void PlayAppearance(bool bigReward);
    void OnShowAnimationEnd();

private:
    void Subscribe();
    void Unsubscribe();
    uint64_t endToken_ = 0;
    std::string playedState_;
};

}  // namespace Quillory
