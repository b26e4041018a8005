/*
 * Runs one reward card from start to finish. StartCard puts away the previous card, picks a view
 * for the item through CardFor, listens to that view's indication steps and then shows it. The end
 * of the steps, or Skip, leads to Finish, which clears the animating flag and drops the listener.
 * These methods share that flag, the current card and a single subscription, so one card at most
 * is in progress. Unset references are skipped rather than treated as errors.
 */
#include "economy/chests/ChestRewardElementUI.h"

#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/ui/Widget.h"
#include "progress/catalog/ItemRarity.h"
#include "progress/catalog/ItemType.h"
#include "progress/data/EnumText.h"
#include "progress/items/InventoryItem.h"
#include "progress/items/ItemTypeRegistry.h"
#include "progress/inventory/InventoryManager.h"
#include "visuals/ColorsStorage.h"

namespace Quillory {

namespace {
void Show(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
void ShowCard(const Engine::Ref<RewardElementUI>& card, bool on) {
    if (auto* c = card.Get()) c->gameObject()->SetActive(on);
}
}  // namespace

RewardElementUI* ChestRewardElementUI::CardFor(const ItemParamsPtr& item) const {
    // The type is read from an item built from the parameters. A null item, or one the inventory
    // cannot build, counts as None and so ends up with the plain card.
    const auto defined = item ? InventoryManager::Instance().CreateItem(*item) : nullptr;
    RewardElementUI* kind = nullptr;
    switch (defined ? defined->Type() : ItemType::None) {
        case ItemType::CatCard: kind = catCardView.Get(); break;
        case ItemType::Currency: kind = currencyView.Get(); break;
        case ItemType::Cat: kind = newCatView.Get(); break;
        default: break;
    }
    // Still null when the plain card is unset as well; StartCard handles that case.
    return kind ? kind : rewardView.Get();
}

void ChestRewardElementUI::TintFaceDown(const ItemParamsPtr& item) {
    Engine::GameObject* face = unknownRewardObject.Get();
    auto* widget = face ? face->GetComponent<Gui::Widget>() : nullptr;
    if (!widget) return;
    // A reward without a rarity shows as a common one.
    ItemRarity rarity = ItemRarity::Common;
    if (item) {
        if (auto object = ItemTypeRegistry::CreateItem(*item); object && object->Rarity() != ItemRarity::None)
            rarity = object->Rarity();
    }
    widget->SetColor(ColorsStorage::GetColor("Rarity/" + EnumText::Name(rarity)));
}

void ChestRewardElementUI::StartCard(const ItemParamsPtr& item, int32_t remaining) {
    // The previous listener goes first; otherwise a late completion of the old card would end the
    // one started here.
    Unsubscribe();
    animating_ = true;
    Engine::Debug::Log("Animation started");
    Show(unknownRewardObject, false);
    for (const auto* card : {&rewardView, &catCardView, &currencyView, &newCatView}) ShowCard(*card, false);
    TintFaceDown(item);
    remaining_ = remaining;
    Show(itemsRemainingContainer, true);
    // No reveal clip plays here, so the card's container shows with the card.
    Show(rewardContainer, true);
    current_ = item;
    if (auto* label = itemsRemainingLabel.Get()) label->SetText(std::to_string(remaining));
    RewardElementUI* card = CardFor(item);
    // Stored even when null, so that CurrentCard and Skip do not go on using the previous reward's
    // card.
    card_ = Engine::Ref<RewardElementUI>(card);
    if (!card) {
        // With no card nothing would ever complete, and IsAnimating would stay true.
        Finish();
        return;
    }
    card->gameObject()->SetActive(true);
    UI::IndicationStepGroup* group = card->RewardGroup();
    if (group) {
        // Subscribed before the card is shown, so that steps completing during that call are still
        // noticed. The group is kept beside its token because the token can only be removed from
        // the event it was added to.
        listened_ = Engine::Ref<UI::IndicationStepGroup>(group);
        completedToken_ = group->Completed.Add([this] { Finish(); }).Detach();
    }
    card->Show(item);
    // A card without steps has no completion to wait for, so it counts as finished once shown.
    if (!group) Finish();
}

void ChestRewardElementUI::Skip() {
    if (auto* label = itemsRemainingLabel.Get()) label->SetText(std::to_string(remaining_));
    RewardElementUI* card = card_.Get();
    if (card && current_) {
        card->Show(current_);
        card->ResetToIdle();
        if (auto* group = card->RewardGroup()) group->Complete();
    }
    // Completing the group normally reaches Finish through the subscription, which has cleared the
    // flag by now. This covers a card that has no group or raised no completion.
    if (animating_) Finish();
}

void ChestRewardElementUI::Unsubscribe() {
    // A token of 0 means no subscription. When the group is gone only the fields are reset, and a
    // second call changes nothing.
    if (auto* group = listened_.Get(); group && completedToken_ != 0) group->Completed.Remove(completedToken_);
    listened_ = Engine::Ref<UI::IndicationStepGroup>();
    completedToken_ = 0;
}

void ChestRewardElementUI::Finish() {
    Unsubscribe();
    animating_ = false;
    Engine::Debug::Log("Animation STOPED");
}

void ChestRewardElementUI::OnDestroy() { Unsubscribe(); }

void ChestRewardElementUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ChestRewardElementUI>("ChestRewardElementUI")
        .Reference("itemsRemainingLabel", &ChestRewardElementUI::itemsRemainingLabel)
        .Reference("itemsRemainingContainer", &ChestRewardElementUI::itemsRemainingContainer)
        .Reference("rewardContainer", &ChestRewardElementUI::rewardContainer)
        .Reference("rewardView", &ChestRewardElementUI::rewardView)
        .Reference("catCardView", &ChestRewardElementUI::catCardView)
        .Reference("currencyView", &ChestRewardElementUI::currencyView)
        .Reference("newCatView", &ChestRewardElementUI::newCatView)
        .Reference("unknownRewardObject", &ChestRewardElementUI::unknownRewardObject)
        .Reference("rewardAnimEventHandler", &ChestRewardElementUI::rewardAnimEventHandler);
}

}  // namespace Quillory
