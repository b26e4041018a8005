/*
 * Switches the lobby marker between its locked and unlocked objects, sends the number of new tasks
 * to the notifier and lights a mark when something can be taken. OnEnable draws the current state
 * and then subscribes to task, list and gift events. Most of these just recount, while an applied
 * config redraws the whole marker because it can change whether tasks are locked. The counting is
 * borrowed from the button, so both agree on which tasks are new or takeable.
 */
#include "progression/tasks/ui/GameTasksDot.h"

#include "platform/engine/ComponentRegistry.h"
#include "progression/tasks/GameTasksManager.h"
#include "progression/tasks/ui/GameTasksButton.h"
#include "progression/tasks/ui/GameTasksManagerUi.h"
#include "ui/markers/UINotifier.h"

namespace Quillory {

void GameTasksDot::OnEnable() {
    RefreshDot();
    if (subscribed_) return;
    auto& s = GameTasksManager::S();
    // Shared by the events that pass no arguments; the others need their own lambdas to accept and
    // drop their parameters.
    auto counters = [this] { RefreshCounters(); };
    configToken_ = s.ConfigApplied.Add([this] { RefreshDot(); });
    closedToken_ = GameTasksManagerUi::Closed().Add(counters);
    completedToken_ = s.TaskCompleted.Add([this](GameTask*, bool) { RefreshCounters(); });
    rewardedToken_ = s.TaskRewarded.Add([this](GameTask*) { RefreshCounters(); });
    dailyToken_ = s.DailyTasksChanged.Add(counters);
    storyToken_ = s.StoryTasksChanged.Add([this](bool) { RefreshCounters(); });
    passToken_ = s.BattlePassTasksChanged.Add(counters);
    gifts_ = DailyGiftsController::Current();
    if (gifts_) {
        availableToken_ = gifts_->DailyGiftAvailable.Add([this](int32_t) { RefreshCounters(); });
        givenToken_ = gifts_->DailyGiftGiven.Add([this](int32_t) { RefreshCounters(); });
    }
    subscribed_ = true;
}

void GameTasksDot::OnDisable() {
    if (!subscribed_) return;
    configToken_.Disconnect();
    closedToken_.Disconnect();
    completedToken_.Disconnect();
    rewardedToken_.Disconnect();
    dailyToken_.Disconnect();
    storyToken_.Disconnect();
    passToken_.Disconnect();
    availableToken_.Disconnect();
    givenToken_.Disconnect();
    gifts_ = nullptr;
    subscribed_ = false;
}

void GameTasksDot::RefreshDot() {
    auto* manager = GameTasksManager::Instance();
    // A missing manager counts as locked, the same as an inactive one.
    const bool active = manager && manager->IsActive();
    if (auto* o = lockedObject.Get()) o->SetActive(!active);
    if (auto* o = unlockedObject.Get()) o->SetActive(active);
    if (auto* holder = _hotifsHolder.Get()) holder->SetActive(active);
    if (active) RefreshCounters();
}

void GameTasksDot::RefreshCounters() {
    auto* manager = GameTasksManager::Instance();
    // Events call this directly, without passing through RefreshDot, so the gate is checked again.
    // While tasks are locked, neither the badge count nor the mark is touched.
    if (!manager || !manager->IsActive()) return;
    const auto counts = GameTasksButton::CountEntries();
    Markers::UINotifier::SetCount(counts.newCount, Markers::UINotifierTag::NewQuests);
    // The bonus gift is the button's business, not the dot's.
    auto* gifts = DailyGiftsController::Current();
    if (auto* c = _notIssuedContainer.Get()) c->SetActive(counts.takeCount >= 1 || (gifts && gifts->SecondsUntilNextGift() == 0));
}

void GameTasksDot::Register(Engine::ComponentRegistry& registry) {
    using D = GameTasksDot;
    registry.Register<D>("GameTasksDot")
        .Reference("_hotifsHolder", &D::_hotifsHolder)
        .Reference("_notIssuedContainer", &D::_notIssuedContainer)
        .Reference("lockedObject", &D::lockedObject)
        .Reference("unlockedObject", &D::unlockedObject);
}

}  // namespace Quillory
