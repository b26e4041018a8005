/*
 * Adds paging to the base task window: entries become slides with dots, and the scroller's events
 * drive the rest. A slide reaching the centre is remembered as the current row, which is then
 * offered to the base class's seen tracking. SetEntries picks the starting slide and the two
 * counters, while the reward callbacks decide whether the scroller moves on by itself. The centre
 * is kept only while the window is enabled.
 */
#include "progression/tasks/ui/SlidesTaskWindow.h"

#include <string>

#include "platform/engine/ComponentRegistry.h"
#include "progression/tasks/GameTask.h"

namespace Quillory {

void SlidesTaskWindow::OnEnable() {
    GameTasksWindow::OnEnable();
    auto* scroller = _slidesScrollController.Get();
    // Both connections are made here and dropped together in OnDisable, so testing one is enough
    // to keep a repeated enable from adding second handlers.
    if (!scroller || slideChanged_.Connected()) return;
    slideChanged_ = scroller->SlideChanged.Add([this](int32_t index) { OnSlideChanged(index); });
    moved_ = scroller->SlidesMoved.Add([this] { slidesMoved_ = true; });
}

void SlidesTaskWindow::OnDisable() {
    GameTasksWindow::OnDisable();
    slideChanged_.Disconnect();
    moved_.Disconnect();
    centreRow_ = nullptr;
    centreIndex_ = -1;
}

// With entries rewarded, unfinished, takeable the result is 2; with rewarded, unfinished,
// unfinished it is 1; with three rewarded it is 2. An empty list, or one without tasks, gives 0.
int32_t SlidesTaskWindow::FocusIndex(const std::vector<GameTaskEntry>& entries) {
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].Task && entries[i].Task->CanTakeReward()) return static_cast<int32_t>(i);
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].Task && !entries[i].Task->IsRewarded()) return static_cast<int32_t>(i);
    }
    // The test comes before the decrement, so three entries are visited as 2, 1, 0 and the
    // unsigned index never wraps on an empty list.
    for (size_t i = entries.size(); i-- > 0;) {
        if (entries[i].Task) return static_cast<int32_t>(i);
    }
    return 0;
}

// Unlike FocusIndex this returns -1 when nothing is left to take, which the caller uses to stay on
// the present slide.
int32_t SlidesTaskWindow::FirstNotTaken() const {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].Task && !entries_[i].Task->IsRewarded()) return static_cast<int32_t>(i);
    }
    return -1;
}

void SlidesTaskWindow::SetEntries(const std::vector<GameTaskEntry>& entries) {
    GameTasksWindow::SetEntries(entries);
    auto* scroller = _slidesScrollController.Get();
    if (auto* dots = _slidesDotsController.Get()) {
        dots->BindScrollController(scroller);
        dots_.clear();
        for (size_t i = 0; i < entries_.size(); ++i) {
            const bool locked = entries_[i].State == GameTaskEntryState::Close;
            dots_.push_back({static_cast<int32_t>(i), locked ? UI::SlideDotState::Locked : UI::SlideDotState::NotSelected});
        }
        // Pointers are collected only after dots_ has its final size, because a push_back that
        // reallocates would leave earlier ones dangling.
        std::vector<const UI::SlideDotData*> list;
        for (const auto& dot : dots_) list.push_back(&dot);
        dots->ShowDots(&list);
    }
    if (scroller) scroller->InitSlides(FocusIndex(entries_));
    int32_t open = 0, completed = 0;
    for (const auto& entry : entries_) {
        // Entries without a task count in neither total: completed, open, no task, open gives 2
        // open and 1 completed.
        if (!entry.Task) continue;
        (entry.Task->IsCompleted() ? completed : open) += 1;
    }
    if (auto* label = _questsProgressLabel.Get()) label->SetText(std::to_string(open));
    if (auto* label = _questsCompleteLabel.Get()) label->SetText(std::to_string(completed));
}

void SlidesTaskWindow::Open() {
    // Copied before the base Show, so a centre change raised while showing can't replace the slide
    // to return to. -1 means no slide was centred since the last disable.
    const int32_t index = centreIndex_;
    GameTasksWindow::Show();
    if (index != -1) {
        if (auto* scroller = _slidesScrollController.Get()) scroller->CenterOnByIndex(index, true);
    }
}

void SlidesTaskWindow::OnSlideChanged(int32_t index) {
    const auto& rows = Rows();
    if (index < 0 || index >= static_cast<int32_t>(rows.size())) return;
    auto* row = rows[static_cast<size_t>(index)].Get();
    // Rows outlive the entries they were made for, so an index within range may still point at an
    // inactive, left-over row.
    if (!row || !row->gameObject()->activeSelf()) return;
    centreRow_ = row;
    centreIndex_ = index;
    TrackSeenCurrent();
}

bool SlidesTaskWindow::TrackSeenCurrent() {
    auto* row = centreRow_.Get();
    if (!row) return false;
    if (TrackSeen(row)) {
        row->PlayHideNew();
        RefreshCounters();
    }
    return true;
}

void SlidesTaskWindow::OnRewardTaken(GameTaskItemView* row) {
    // Cleared first: an indication that finishes at once reports done inside the base call.
    slidesMoved_ = false;
    GameTasksWindow::OnRewardTaken(row);
}

void SlidesTaskWindow::OnRewardTakenIndicationDone() {
    // If the slides moved while the indication played, the list stays where it is instead of being
    // pulled to the next task.
    if (slidesMoved_) return;
    const int32_t next = FirstNotTaken();
    auto* scroller = _slidesScrollController.Get();
    if (scroller && next >= 0) scroller->CenterOnByIndex(next, false);
}

void SlidesTaskWindow::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<SlidesTaskWindow>("SlidesTaskWindow");
    RegisterFields(b);
    b.Reference("_slidesScrollController", &SlidesTaskWindow::_slidesScrollController)
        .Reference("_slidesDotsController", &SlidesTaskWindow::_slidesDotsController)
        .Reference("_questsProgressLabel", &SlidesTaskWindow::_questsProgressLabel)
        .Reference("_questsCompleteLabel", &SlidesTaskWindow::_questsCompleteLabel);
}

}  // namespace Quillory
