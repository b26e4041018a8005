/*
 * Shows one list of tasks as rows, counts its new and takeable entries, and carries a tap on a
 * reward through to the screen's reward display. SetEntries copies the list, recounts, binds a
 * pool of reusable rows and resizes the window. Task events then refresh single rows, which are
 * found by task key. While the window is shown, UpdateSeen collects the keys of new tasks on
 * active rows, and FlushSeen passes them to the manager.
 */
#include "progression/tasks/ui/GameTasksWindow.h"

#include <algorithm>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Table.h"
#include "progression/tasks/GameTasksManager.h"
#include "progression/tasks/ui/GameTasksManagerUi.h"

namespace Quillory {

void GameTasksWindow::Awake() {
    if (auto* holder = _holder.Get()) holder->SetActive(false);
}

void GameTasksWindow::OnEnable() {
    if (subscribed_) return;
    auto& s = GameTasksManager::S();
    completedToken_ = s.TaskCompleted.Add([this](GameTask* task, bool flag) { OnTaskCompleted(task, flag); });
    progressToken_ = s.TaskProgressChanged.Add([this](GameTask* task) { RefreshRow(task); });
    listChanged_ = ListenForListChanges();
    subscribed_ = true;
}

void GameTasksWindow::OnDisable() {
    if (!subscribed_) return;
    completedToken_.Disconnect();
    progressToken_.Disconnect();
    listChanged_.Disconnect();
    subscribed_ = false;
}

// True means the rows have been filled, not that the window is visible; turning the holder on is
// left to Show. An empty list hides the window and leaves the earlier entries stored.
bool GameTasksWindow::ShowEntries(const std::vector<GameTaskEntry>& entries) {
    if (entries.empty()) {
        Hide();
        return false;
    }
    SetEntries(entries);
    return true;
}

void GameTasksWindow::Show() {
    if (auto* holder = _holder.Get()) holder->SetActive(true);
}

void GameTasksWindow::Hide() {
    if (auto* holder = _holder.Get()) holder->SetActive(false);
    // Raised after the holder goes off, so that the screen rebuilding its column works from the
    // new state.
    Hidden.Raise(this);
}

void GameTasksWindow::SetEntries(const std::vector<GameTaskEntry>& entries) {
    entries_ = entries;
    RefreshCounters();
    if (!entries_.empty()) {
        EnsureRows(entries_.size());
        // The second bound is needed because EnsureRows gives up when a row can't be created,
        // which leaves fewer rows than entries.
        for (size_t i = 0; i < entries_.size() && i < rows_.size(); ++i) {
            auto* row = rows_[i].Get();
            if (!row || !entries_[i].Task) continue;
            row->gameObject()->SetActive(true);
            row->Bind(entries_[i]);
        }
        RepositionLayout();
    }
    Resize();
}

// Surplus rows are switched off and kept for reuse. With 5 rows and a count of 3, the last two go
// dark; a later count of 6 creates just one more, and SetEntries turns the old ones back on as it
// binds them.
void GameTasksWindow::EnsureRows(size_t count) {
    for (size_t i = count; i < rows_.size(); ++i) {
        if (auto* row = rows_[i].Get()) row->gameObject()->SetActive(false);
    }
    auto& res = Engine::Resources::Current();
    Engine::Transform* parent = _widgetLayout ? _widgetLayout->transform() : transform();
    while (rows_.size() < count) {
        auto t = res.Exists(_rowTemplate) ? res.LoadTemplate(_rowTemplate) : nullptr;
        Engine::GameObject* go = t ? res.Instantiate(*t, parent) : nullptr;
        auto* row = go ? go->GetComponent<GameTaskItemView>() : nullptr;
        if (!row) {
            Engine::Debug::LogError("[GameTasksWindow] no task row template at " + _rowTemplate);
            return;
        }
        Keep(row->GiveRewardsClicked.Add([this](GameTaskItemView* r) { OnGiveRewardsClicked(r); }));
        Keep(row->RefreshClicked.Add([this](GameTaskItemView* r) { OnRefreshClicked(r); }));
        Keep(row->RewardTakenIndicationDone.Add([this] { OnRewardTakenIndicationDone(); }));
        Keep(row->UnlockIndicationDone.Add([this] { OnUnlockIndicationDone(); }));
        // Activated after subscribing: the row hands these handlers to its indications as it wakes.
        go->SetActive(true);
        rows_.emplace_back(row);
    }
}

void GameTasksWindow::RepositionLayout() {
    auto* layout = _widgetLayout.Get();
    if (auto* table = layout ? layout->GetComponent<Gui::Table>() : nullptr) table->Reposition();
}

void GameTasksWindow::Resize() {
    auto* widget = _widget.Get();
    if (!widget) return;
    // A negative value means not measured yet. The height is taken once, before the first resize,
    // since measuring again would add the extra rows on top of an already stretched window.
    if (measuredHeight_ < 0) measuredHeight_ = widget->height();
    int32_t rowHeight = _rowHeight;
    // Without a positive configured height, the first row's widget supplies it.
    if (rowHeight <= 0 && !rows_.empty() && rows_.front() && rows_.front()->_widget) {
        rowHeight = rows_.front()->_widget->height();
    }
    // The measured height already has room for one row, so only the others add to it. With a
    // height of 200, rows of 80 and three entries, the result is 200 + 2 * 80 = 360. An empty list
    // and a single entry both give 200.
    const int32_t extra = std::max<int32_t>(static_cast<int32_t>(entries_.size()) - 1, 0);
    widget->SetHeight(measuredHeight_ + extra * rowHeight);
}

void GameTasksWindow::RefreshCounters() {
    newCount_ = takeCount_ = 0;
    auto* manager = GameTasksManager::Instance();
    for (const auto& entry : entries_) {
        if (entry.State != GameTaskEntryState::Available || !entry.Task) continue;
        if (manager && manager->IsNew(entry.Task->Key())) ++newCount_;
        if (entry.Task->CanTakeReward()) ++takeCount_;
    }
    if (auto* c = _newContainer.Get()) c->SetActive(newCount_ > 0);
    if (auto* l = _newLabel.Get()) l->SetText(std::to_string(newCount_));
    if (auto* c = _takeContainer.Get()) c->SetActive(takeCount_ > 0);
    if (auto* l = _takeLabel.Get()) l->SetText(std::to_string(takeCount_));
}

GameTaskItemView* GameTasksWindow::FindRow(const std::string& key) const {
    for (const auto& ref : rows_) {
        // An empty key matches nothing; otherwise it would pick out any row whose own key is
        // empty.
        if (auto* row = ref.Get(); row && !key.empty() && row->TaskKey() == key) return row;
    }
    return nullptr;
}

void GameTasksWindow::RefreshRow(GameTask* task) {
    if (!task) return;
    auto* row = FindRow(task->Key());
    // Task events are not limited to this window's list, so finding no row is normal.
    if (!row) return;
    // The row holds the task shared; rebinding keeps it alive.
    row->Bind(GameTaskEntry{row->SharedTask(), GameTaskEntryState::Available});
}

void GameTasksWindow::OnTaskCompleted(GameTask* task, bool) {
    RefreshCounters();
    RefreshRow(task);
}

void GameTasksWindow::OnGiveRewardsClicked(GameTaskItemView* row) {
    // Held in a local so that reading the rewards further down doesn't depend on what the row
    // holds after TakeReward.
    auto task = row ? row->SharedTask() : nullptr;
    if (!task) return;
    // The task pays once: a second tap finds it rewarded and is refused.
    if (!task->TakeReward([this, row] { OnRewardTaken(row); })) return;
    if (auto* ui = GameTasksManagerUi::Instance()) ui->ShowRewards(task->Rewards(), row->gameObject());
}

void GameTasksWindow::OnRewardTaken(GameTaskItemView* row) {
    RefreshCounters();
    // Bound again before the indication plays, so the row already reflects the paid task.
    row->Bind(GameTaskEntry{row->SharedTask(), GameTaskEntryState::Available});
    row->PlayRewardTaken();
}

void GameTasksWindow::OnRefreshClicked(GameTaskItemView* row) {
    auto* manager = GameTasksManager::Instance();
    auto task = row ? row->SharedTask() : nullptr;
    // Only daily tasks can be swapped for others; the request is dropped for the other types.
    if (!manager || !task || TaskType() != GameTaskType::Daily) return;
    if (manager->RefreshTask(TaskType(), *task)) Open();
}

void GameTasksWindow::UpdateSeen() {
    if (!IsShown()) return;
    for (const auto& ref : rows_) {
        auto* row = ref.Get();
        // Pooled rows that are switched off fail this test, so the keys they may still hold are
        // not recorded.
        if (row && row->gameObject()->activeInHierarchy()) TrackSeen(row);
    }
}

// Returns true only when a key is added. Keys already recorded, or no longer new to the manager,
// are refused, which keeps seen_ free of duplicates although this runs every frame.
bool GameTasksWindow::TrackSeen(GameTaskItemView* row) {
    const std::string key = row ? row->TaskKey() : std::string();
    auto* manager = GameTasksManager::Instance();
    if (key.empty() || !manager || std::find(seen_.begin(), seen_.end(), key) != seen_.end()) return false;
    if (!manager->IsNew(key)) return false;
    seen_.push_back(key);
    return true;
}

void GameTasksWindow::FlushSeen() {
    auto* manager = GameTasksManager::Instance();
    if (manager && !seen_.empty()) manager->MarkSeen(seen_);
}

void GameTasksWindow::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<GameTasksWindow>("GameTasksWindow");
    RegisterFields(b);
}

}  // namespace Quillory
