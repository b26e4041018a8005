/*
 * Draws the lobby button's progress bar, bonus item and two counters from the task manager and the
 * daily gifts controller. OnEnable draws everything once and then subscribes, so that later events
 * redraw just the parts they affect. OnDisable drops those subscriptions, while the click handler
 * added in Awake stays until OnDestroy. The refresh methods ask the managers again each time
 * instead of keeping task state here; only the last progress numbers are stored for readers.
 */
#include "progression/tasks/ui/GameTasksButton.h"

#include <algorithm>
#include <string>
#include <vector>

#include "lobby/LobbyController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "progression/tasks/BattlePassTasksController.h"
#include "progression/tasks/DailyTasksController.h"
#include "progression/tasks/GameTasksManager.h"
#include "progression/tasks/ui/GameTasksManagerUi.h"

namespace Quillory {

// Being new and having a reward to take are tested separately, so one entry can raise both counts.
// With one new task, one takeable task and one that is both, the result is 2 and 2. Without a
// manager both counts stay 0.
GameTasksButton::Counts GameTasksButton::CountEntries() {
    Counts counts;
    auto* manager = GameTasksManager::Instance();
    if (!manager) return counts;
    auto add = [&](const std::vector<GameTaskEntry>& entries) {
        for (const auto& entry : entries) {
            if (entry.State != GameTaskEntryState::Available || !entry.Task) continue;
            if (manager->IsNew(entry.Task->Key())) ++counts.newCount;
            if (entry.Task->CanTakeReward()) ++counts.takeCount;
        }
    };
    add(manager->Daily().Entries());
    add(manager->StoryTasks());
    add(manager->BattlePassTasks());
    return counts;
}

void GameTasksButton::Awake() {
    // The button opens the quests slide; its click entry itself does nothing.
    button_ = gameObject()->GetComponent<Gui::Button>();
    if (auto* button = button_.Get()) clickToken_ = button->onClick.Add([this] { OpenQuestsSlide(); });
}

void GameTasksButton::OnDestroy() {
    clickToken_.Disconnect();
}

void GameTasksButton::OpenQuestsSlide() {
    if (auto* lobby = Lobby::LobbyController::Instance()) lobby->ShowQuestsSlide();
}

void GameTasksButton::OnEnable() {
    // Runs ahead of the subscription check, so a repeated enable still redraws but does not
    // connect the handlers twice.
    RefreshButton();
    if (subscribed_) return;
    auto& s = GameTasksManager::S();
    configToken_ = s.ConfigApplied.Add([this] { RefreshButton(); });
    closedToken_ = GameTasksManagerUi::Closed().Add([this] { RefreshCounters(); });
    completedToken_ = s.TaskCompleted.Add([this](GameTask*, bool) { RefreshCounters(); });
    rewardedToken_ = s.TaskRewarded.Add([this](GameTask*) { RefreshCounters(); });
    gifts_ = DailyGiftsController::Current();
    if (gifts_) {
        tokensToken_ = gifts_->QuestTokensChanged.Add([this](int32_t) { RefreshProgress(); });
        bonusToken_ = gifts_->BonusGiftChanged.Add([this](const BonusGiftSetting&) {
            RefreshProgress();
            RefreshBonusItem();
        });
        giftToken_ = gifts_->DailyGiftAvailable.Add([this](int32_t) { RefreshCounters(); });
    }
    subscribed_ = true;
}

void GameTasksButton::OnDisable() {
    if (!subscribed_) return;
    configToken_.Disconnect();
    closedToken_.Disconnect();
    completedToken_.Disconnect();
    rewardedToken_.Disconnect();
    tokensToken_.Disconnect();
    bonusToken_.Disconnect();
    giftToken_.Disconnect();
    gifts_ = nullptr;
    subscribed_ = false;
}

void GameTasksButton::RefreshButton() {
    auto* manager = GameTasksManager::Instance();
    const bool active = manager && manager->IsActive();
    if (auto* holder = _holder.Get()) holder->SetActive(active);
    // An inactive task system switches the holder off and leaves the bar, item and counters as
    // they last were.
    if (!active) return;
    RefreshProgress();
    RefreshBonusItem();
    RefreshCounters();
}

void GameTasksButton::RefreshProgress() {
    auto* bar = progress.Get();
    if (!bar) return;
    auto* gifts = DailyGiftsController::Current();
    progressMax_ = gifts ? gifts->BonusGiftCost() : 0;
    // Tokens are cut to the price: 130 tokens at a price of 100 are stored as 100 and fill the
    // bar. The inner max keeps the upper bound from going below 0, because std::clamp needs its
    // low bound to be no greater than its high one.
    progressValue_ = std::clamp(gifts ? gifts->QuestTokenCount() : 0, 0, std::max(progressMax_, 0));
    // A price of 0, which is also what a missing controller gives, draws an empty bar and avoids
    // dividing by zero.
    bar->SetValue(progressMax_ > 0 ? static_cast<float>(progressValue_) / static_cast<float>(progressMax_) : 0.0f);
}

void GameTasksButton::RefreshBonusItem() {
    auto* view = _itemView.Get();
    if (!view) return;
    auto* gifts = DailyGiftsController::Current();
    const auto items = gifts ? gifts->BonusGifts() : std::nullopt;
    // The order of the tests matters: the list must exist and hold something before its first item
    // is looked at. The label below relies on this result when it reads that item's count.
    const bool any = items && !items->empty() && items->front();
    view->SetActive(any);
    if (any && _itemLabel) _itemLabel->SetText(std::to_string(items->front()->Count()));
}

void GameTasksButton::RefreshCounters() {
    const auto counts = CountEntries();
    auto* gifts = DailyGiftsController::Current();
    if (auto* c = _newContainer.Get()) c->SetActive(counts.newCount > 0);
    if (auto* l = _newLabel.Get()) l->SetText(std::to_string(counts.newCount));
    // The take mark can be lit while its label reads 0. A bonus gift that can be taken, or a daily
    // gift whose wait has run down to 0, turns it on without adding to the task count.
    const bool take = counts.takeCount > 0 || (gifts && (gifts->CanTakeBonusGift() || gifts->SecondsUntilNextGift() == 0));
    if (auto* c = _takeContainer.Get()) c->SetActive(take);
    if (auto* l = _takeLabel.Get()) l->SetText(std::to_string(counts.takeCount));
}

void GameTasksButton::Register(Engine::ComponentRegistry& registry) {
    using B = GameTasksButton;
    registry.Register<B>("GameTasksButton")
        .Reference("_holder", &B::_holder)
        .Reference("progress", &B::progress)
        .Reference("_itemView", &B::_itemView)
        .Reference("_itemLabel", &B::_itemLabel)
        .Reference("_newContainer", &B::_newContainer)
        .Reference("_newLabel", &B::_newLabel)
        .Reference("_takeContainer", &B::_takeContainer)
        .Reference("_takeLabel", &B::_takeLabel);
}

}  // namespace Quillory
