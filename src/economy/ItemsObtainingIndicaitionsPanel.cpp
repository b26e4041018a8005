/*
 * Runs one batch of item icons from launch to arrival. Run splits each item's amount into shares
 * and starts an IconRoutine per share, which borrows a view and launches it after its delay. Views
 * report back through OnViewFinished, and the last arrival, a change of top window or disabling
 * the panel leads to Finishing. That routine lands what is left, returns the views and raises
 * Finished, so subscribers have to be attached before Run.
 */
#include "economy/ItemsObtainingIndicaitionsPanel.h"

#include "ui/WindowBase.h"

#include <algorithm>

#include "core/singletons/CoroutineRunner.h"
#include "economy/ItemObtainingIndicationView.h"
#include "economy/ItemsObtainingIndicationsController.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "progress/inventory/DeferredItemsChangingManager.h"
#include "ui/WindowsManager.h"
#include "ui/WindowsStack.h"

namespace Quillory {

namespace {
constexpr int32_t kExperienceId = 4003;
}

// The amounts always add up to count. With 23 items, a maximum of 5 and a minimum of 1 per icon,
// per is 4, so five full icons and a sixth with the remaining 3 result: the rounded-down division
// can exceed the maximum.
ItemsObtainingIndicaitionsPanel::Split ItemsObtainingIndicaitionsPanel::SplitFor(
    int32_t itemId, int32_t count, const ItemObtainingIndicationSettings& settings) {
    Split s;
    if (count <= 0) return s;
    const int32_t spread = std::max(settings.maxIndicationsCount, 1);
    s.per = std::max(settings.itemsCountInIndication, count / spread);
    // Replaces the configured split for this id. Rounding up keeps the icons within 15: an amount
    // of 31 gives per 3, ten full icons and one of 1.
    if (itemId == kExperienceId) s.per = (count + 14) / 15;
    s.per = std::max(s.per, 1);
    s.full = count / s.per;
    s.rest = count - s.per * s.full;
    s.views = s.full + (s.rest >= 1 ? 1 : 0);
    return s;
}

void ItemsObtainingIndicaitionsPanel::Run(const std::vector<ItemParamsPtr>& items,
                                          const std::map<int32_t, Engine::Ref<Engine::Transform>>& points,
                                          Engine::Transform* startPoint) {
    auto* controller = ItemsObtainingIndicationsController::Instance();
    topWindow_ = UI::WindowsManager::TopWindow();
    // A panel is reused between batches, so an earlier handler is dropped before its token is
    // overwritten.
    if (stackSubscribed_) UI::WindowsStack::RemoveStackChangedHandler(stackToken_);
    stackToken_ = UI::WindowsStack::AddStackChangedHandler([this](UI::WindowBase*) {
        if (UI::WindowsManager::TopWindow() != topWindow_.Get()) StartFinishing();
    });
    stackSubscribed_ = true;
    if (Gui::Panel* p = panel.Get()) p->SetDepth(99999);
    activeCount_ = 0;
    started_ = 0;
    active_.clear();
    const Engine::Ref<Engine::Transform> start = startPoint;
    for (const ItemParamsPtr& item : items) {
        if (!item) continue;
        auto point = points.find(item->Id());
        // Without a destination point or an icon pool nothing can fly, so the whole amount is
        // applied here and adds nothing to the counts.
        if (point == points.end() || !point->second || !controller || !controller->HasPool(item->Id())) {
            DeferredItemsChangingManager::Instance().Apply(item);  // its counter shows it at once
            continue;
        }
        const Split split = SplitFor(item->Id(), item->Count(), controller->GetSettings(item->Id()));
        for (int32_t i = 0; i < split.views; ++i) {
            auto share = ItemParams::Create(item->Id(), i < split.full ? split.per : split.rest);
            share->SetOwner(item->Owner());
            // The delay restarts at zero for each item, so different items fly side by side while
            // icons of one item follow each other, at 0, 0.1 and 0.2 seconds by default.
            StartCoroutine(IconRoutine(share, viewsThrowDelay * static_cast<float>(i), start, point->second));
        }
        activeCount_ += split.views;
        started_ += split.views;
    }
    // No icon will report back in this case, so the batch has to end itself, and Finished is
    // raised before Run returns.
    if (started_ == 0) {
        Unsubscribe();
        Finished.Raise(this);
    }
}

// The parameters are taken by value because the coroutine can outlive the caller's locals and loop
// variables.
Engine::Routine ItemsObtainingIndicaitionsPanel::IconRoutine(ItemParamsPtr item, float delay,
                                                             Engine::Ref<Engine::Transform> start,
                                                             Engine::Ref<Engine::Transform> point) {
    const glm::vec3 startWorld = start ? start->position() : transform()->position();
    auto* controller = ItemsObtainingIndicationsController::Instance();
    ItemObtainingIndicationView* view = controller ? controller->TakeView(item->Id(), transform()) : nullptr;
    // This share never reaches OnViewFinished, so it is applied and taken off the count here.
    if (!view) {
        DeferredItemsChangingManager::Instance().Apply(item);
        --activeCount_;
        co_return;
    }
    view->SetItem(item);
    view->MarkActive();
    viewTokens_[view->GetInstanceID()] = view->Finished.Add([this](ItemObtainingIndicationView* v) { OnViewFinished(v); }).Detach();
    const Engine::Ref<ItemObtainingIndicationView> ref = view;
    active_.push_back(ref);
    if (delay > 0.0f) co_await Engine::WaitForSeconds(delay);
    // The wait gives the view time to be destroyed or stop being active, so both are checked
    // again.
    if (ItemObtainingIndicationView* v = ref.Get(); v && v->IsActive()) v->Launch(start.Get(), startWorld, point.Get());
}

void ItemsObtainingIndicaitionsPanel::OnViewFinished(ItemObtainingIndicationView* view) {
    active_.erase(std::remove_if(active_.begin(), active_.end(), [view](const auto& r) { return r.Get() == view; }),
                  active_.end());
    // The handler goes before the view returns to its pool; otherwise a later batch using the same
    // view would also call this one.
    if (auto it = viewTokens_.find(view->GetInstanceID()); it != viewTokens_.end()) {
        view->Finished.Remove(it->second);
        viewTokens_.erase(it);
    }
    if (auto* controller = ItemsObtainingIndicationsController::Instance()) controller->ReturnView(view->itemIndex, view);
    --activeCount_;
    if (activeCount_ <= 0 && !finishing_.IsRunning()) StartFinishing();
}

void ItemsObtainingIndicaitionsPanel::StartFinishing() {
    if (finishing_.IsRunning()) return;
    finishing_ = Core::CoroutineRunner::Start(Finishing());
}

Engine::Routine ItemsObtainingIndicaitionsPanel::Finishing() {
    const Engine::Ref<ItemsObtainingIndicaitionsPanel> self = this;
    // Every icon still in the air lands at once: no counter change is lost.
    auto views = active_;
    for (const auto& ref : views) {
        ItemObtainingIndicationView* v = ref.Get();
        if (!v) continue;
        // Unsubscribing first keeps Finish from calling OnViewFinished, which would return the
        // view early and change the count; the views are handed back after the next frame instead.
        if (auto it = viewTokens_.find(v->GetInstanceID()); it != viewTokens_.end()) {
            v->Finished.Remove(it->second);
            viewTokens_.erase(it);
        }
        v->Finish(true);
    }
    co_await Engine::NextFrame{};
    // The panel may have been destroyed during the frame, so members are reached only through the
    // checked reference from here on.
    ItemsObtainingIndicaitionsPanel* panelSelf = self.Get();
    if (!panelSelf) co_return;
    auto* controller = ItemsObtainingIndicationsController::Instance();
    for (const auto& ref : panelSelf->active_) {
        if (ItemObtainingIndicationView* v = ref.Get(); v && controller) controller->ReturnView(v->itemIndex, v);
    }
    // Emptied before Finished is raised, so that if a subscriber disables the panel, OnDisable
    // finds no icons and starts no second finish.
    panelSelf->active_.clear();
    panelSelf->activeCount_ = 0;
    panelSelf->Unsubscribe();
    panelSelf->finishing_ = Engine::RoutineHandle();
    panelSelf->Finished.Raise(panelSelf);
}

// The flag makes repeated calls harmless, as both the end of a batch and OnDestroy come here.
void ItemsObtainingIndicaitionsPanel::Unsubscribe() {
    if (stackSubscribed_) UI::WindowsStack::RemoveStackChangedHandler(stackToken_);
    stackSubscribed_ = false;
}

void ItemsObtainingIndicaitionsPanel::OnDisable() {
    if (!active_.empty()) StartFinishing();
}

// The window stack outlives the lobby: its handler must not outlive the panel.
void ItemsObtainingIndicaitionsPanel::OnDestroy() { Unsubscribe(); }

void ItemsObtainingIndicaitionsPanel::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ItemsObtainingIndicaitionsPanel>("ItemsObtainingIndicaitionsPanel")
        .Field("viewsThrowDelay", &ItemsObtainingIndicaitionsPanel::viewsThrowDelay)
        .Reference("panel", &ItemsObtainingIndicaitionsPanel::panel);
}

}  // namespace Quillory
