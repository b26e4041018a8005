#include "economy/chests/ChestRewardElementUI.h"

#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "ui/items/ItemView.h"

namespace Quillory {

namespace {
void Show(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
}  // namespace

void ChestRewardElementUI::StartCard(const ItemParamsPtr& item, int32_t remaining) {
    animating_ = true;
    Engine::Debug::Log("Animation started");
    Show(unknownRewardObject, false);
    remaining_ = remaining;
    Show(itemsRemainingContainer, true);
    Show(rewardContainer, true);
    current_ = item;
    if (auto* label = itemsRemainingLabel.Get()) label->SetText(std::to_string(remaining));
    if (auto* view = rewardView.Get()) {
        view->gameObject()->SetActive(true);
        if (item) view->SetItem(item);
    }
    // Nothing to reveal: the card's steps complete at once.
    Finish();
}

void ChestRewardElementUI::Skip() {
    if (auto* label = itemsRemainingLabel.Get()) label->SetText(std::to_string(remaining_));
    if (animating_) Finish();
}

void ChestRewardElementUI::Finish() {
    animating_ = false;
    Engine::Debug::Log("Animation STOPED");
}

void ChestRewardElementUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ChestRewardElementUI>("ChestRewardElementUI")
        .Reference("itemsRemainingLabel", &ChestRewardElementUI::itemsRemainingLabel)
        .Reference("itemsRemainingContainer", &ChestRewardElementUI::itemsRemainingContainer)
        .Reference("rewardContainer", &ChestRewardElementUI::rewardContainer)
        .Reference("rewardView", &ChestRewardElementUI::rewardView)
        .Reference("unknownRewardObject", &ChestRewardElementUI::unknownRewardObject);
}

}  // namespace Quillory
