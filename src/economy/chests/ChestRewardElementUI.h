#pragma once
#include <cstdint>

#include "economy/rewardviews/CatchEndAnimTrigger.h"
#include "economy/rewardviews/RewardElementUI.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"
#include "progress/catalog/ItemParams.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory {

// The reward card area of the chest opening screen: one card at a time and the count of those
// still to come. A card is animating from its start until its indication steps have completed.
// The card kind follows the reward: a cat's cards, a currency, a new cat, else the plain card.
class ChestRewardElementUI : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    Engine::Ref<Gui::Label> itemsRemainingLabel;
    Engine::Ref<Engine::GameObject> itemsRemainingContainer;
    Engine::Ref<Engine::GameObject> rewardContainer;
    Engine::Ref<RewardElementUI> rewardView;
    Engine::Ref<RewardElementUI> catCardView;
    Engine::Ref<RewardElementUI> currencyView;
    Engine::Ref<RewardElementUI> newCatView;
    Engine::Ref<Engine::GameObject> unknownRewardObject;
    Engine::Ref<CatchEndAnimTrigger> rewardAnimEventHandler;

    void StartCard(const ItemParamsPtr& item, int32_t remaining);
    // Jumps the current card to its end.
    void Skip();
    bool IsAnimating() const { return animating_; }
    const ItemParamsPtr& CurrentItem() const { return current_; }
    int32_t Remaining() const { return remaining_; }
    // The card that shows the item: its kind's card when the screen has one, else the plain card.
    RewardElementUI* CardFor(const ItemParamsPtr& item) const;
    RewardElementUI* CurrentCard() const { return card_.Get(); }

    void OnDestroy() override;

private:
    // The face-down card takes the colour of the reward's rarity.
    void TintFaceDown(const ItemParamsPtr& item);
    void Finish();
    void Unsubscribe();

    bool animating_ = false;
    ItemParamsPtr current_;
    int32_t remaining_ = 0;
    Engine::Ref<RewardElementUI> card_;
    Engine::Ref<UI::IndicationStepGroup> listened_;
    uint64_t completedToken_ = 0;
};

}  // namespace Quillory
