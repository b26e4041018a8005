/*
 * Shows the current gift set through reusable views with a countdown, and turns a tap into a
 * request for that gift. Show copies the gift lists, then FillGifts draws them and UpdateTimer
 * starts the countdown; a change event from the controller runs Show again. When a gift becomes
 * available or is given, only the views concerned are refreshed, by index. The controller is
 * looked up at each use, since it may be absent.
 */
#include "progression/tasks/ui/DailyGiftsWindow.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Table.h"
#include "progression/tasks/ui/GameTasksManagerUi.h"

namespace Quillory {

void DailyGiftsWindow::Register(Engine::ComponentRegistry& registry) {
    using W = DailyGiftsWindow;
    registry.Register<W>("DailyGiftsWindow")
        .Reference("_holder", &W::_holder)
        .Field("_prefab", &W::_prefab)
        .Reference("_widgetLayout", &W::_widgetLayout)
        .Reference("_timerContainer", &W::_timerContainer)
        .Reference("_timer", &W::_timer);
}

void DailyGiftsWindow::Awake() {
    if (auto* holder = _holder.Get()) holder->SetActive(false);
}

void DailyGiftsWindow::OnEnable() {
    auto* gifts = DailyGiftsController::Current();
    // With no controller at this moment, nothing is subscribed until the next enable.
    if (!gifts) return;
    availableToken_ = gifts->DailyGiftAvailable.Add([this](int32_t index) { OnGiftAvailable(index); });
    changedToken_ = gifts->DailyGiftsChanged.Add([this](const std::vector<DailyGiftSetting>&) { Show(); });
}

void DailyGiftsWindow::OnDisable() {
    availableToken_ = {};
    changedToken_ = {};
}

bool DailyGiftsWindow::IsOpen() const {
    const auto* holder = _holder.Get();
    return holder && holder->activeSelf();
}

void DailyGiftsWindow::Show() {
    const auto* gifts = DailyGiftsController::Current();
    lists_ = gifts ? gifts->DailyGiftLists() : std::vector<DailyGiftsController::Items>{};
    // Switched on first, because FillGifts switches it off again when there is nothing to show.
    if (auto* holder = _holder.Get()) holder->SetActive(true);
    FillGifts();
    UpdateTimer();
}

void DailyGiftsWindow::FillGifts() {
    const auto* gifts = DailyGiftsController::Current();
    if (lists_.empty() || !gifts) {
        if (auto* holder = _holder.Get()) holder->SetActive(false);
        return;
    }
    EnsureViews(lists_.size());
    // Both bounds are needed: EnsureViews can stop early when the template is missing, leaving
    // fewer views than gifts.
    for (size_t i = 0; i < lists_.size() && i < views_.size(); ++i) {
        auto* view = views_[i].Get();
        if (!view) continue;
        const auto index = static_cast<int32_t>(i);
        // An earlier, smaller set may have hidden this view.
        view->gameObject()->SetActive(true);
        view->Set(index, gifts->GiftState(index), lists_[i]);
    }
    auto* layout = _widgetLayout.Get();
    if (auto* table = layout ? layout->GetComponent<Gui::Table>() : nullptr) table->Reposition();
}

// Views are made once and kept; a smaller set hides the surplus.
void DailyGiftsWindow::EnsureViews(size_t n) {
    // With five views and a set of three, this hides views 3 and 4, and the loop below makes none.
    for (size_t i = n; i < views_.size(); ++i)
        if (auto* view = views_[i].Get()) view->gameObject()->SetActive(false);
    auto& res = Engine::Resources::Current();
    Engine::Transform* parent = _widgetLayout ? _widgetLayout->transform() : transform();
    while (views_.size() < n) {
        auto t = res.Exists(_prefab) ? res.LoadTemplate(_prefab) : nullptr;
        Engine::GameObject* go = t ? res.Instantiate(*t, parent) : nullptr;
        auto* view = go ? go->GetComponent<DailyGiftsItemView>() : nullptr;
        if (!view) {
            Engine::Debug::LogError("[DailyGiftsWindow] no gift view template at " + _prefab);
            return;
        }
        // Subscribed once, when the view is made, so reusing it for another set adds no second
        // handler. The index is the one the view holds at the tap.
        Keep(view->Clicked.Add([this](int32_t index) { OnGiftClicked(index); }));
        go->SetActive(true);
        views_.emplace_back(view);
    }
}

void DailyGiftsWindow::UpdateTimer() {
    const auto* gifts = DailyGiftsController::Current();
    const int32_t seconds = gifts ? gifts->SecondsUntilNextGift() : 0;
    auto* container = _timerContainer.Get();
    if (seconds < 1) {
        timerLeft_ = 0.0;
        if (container) container->SetActive(false);
        return;
    }
    if (container) container->SetActive(true);
    // The countdown restarts from the controller's whole seconds and then runs on frame time in
    // Update.
    timerLeft_ = seconds;
    ShowTimerText();
}

void DailyGiftsWindow::ShowTimerText() {
    // TimerSeconds rounds up: 2.3 seconds left become 3.299 and are shown as 3.
    if (auto* timer = _timer.Get()) timer->SetText(std::to_string(TimerSeconds()));
}

void DailyGiftsWindow::Update() {
    if (timerLeft_ <= 0.0) return;
    timerLeft_ -= Engine::Time::deltaTime();
    // Running out only hides the timer; the gift views are redrawn by the controller's events.
    if (timerLeft_ <= 0.0) {
        timerLeft_ = 0.0;
        if (auto* container = _timerContainer.Get()) container->SetActive(false);
        return;
    }
    ShowTimerText();
}

void DailyGiftsWindow::OnGiftAvailable(int32_t index) {
    RefreshGiftState(index);
    UpdateTimer();
}

void DailyGiftsWindow::RefreshGiftState(int32_t index) {
    const auto* gifts = DailyGiftsController::Current();
    // An index past the last view is ignored, which lets OnGiftClicked ask for index + 1 even
    // after the last gift.
    if (!gifts || index < 0 || index >= static_cast<int32_t>(views_.size())) return;
    auto* view = views_[static_cast<size_t>(index)].Get();
    if (view && view->gameObject()->activeSelf()) view->SetState(gifts->GiftState(index));
}

void DailyGiftsWindow::OnGiftClicked(int32_t index) {
    auto* gifts = DailyGiftsController::Current();
    const auto given = gifts ? gifts->GiveDailyGift(index) : std::nullopt;
    // The controller decides whether the gift is given; an empty result leaves the window as it
    // is.
    if (!given) return;
    if (auto* screen = GameTasksManagerUi::Instance()) screen->ShowRewards(*given, _holder.Get());
    RefreshGiftState(index);
    // The following gift is redrawn too, as its state may have changed with this one.
    RefreshGiftState(index + 1);
    UpdateTimer();
}

}  // namespace Quillory
