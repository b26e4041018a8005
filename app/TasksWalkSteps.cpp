/*
 * Carries out the walk's steps about quests: it lists running tasks, reports the task screen,
 * takes a reward, grants what the gate asks for and refreshes a daily task. RunTasksStep answers
 * the "tasks" action itself and passes other actions on to RunTaskManagerStep. Returning true ends
 * a step with its verdict, while false asks for another call and st.pending tells what is being
 * waited for. The steps that tap need two phases: phase 0 taps and records the row and the counts
 * in StepState, and phase 1 compares later calls with that record.
 */
#include "LobbyWalk.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "match/stats/PlayerStatistics.h"
#include "net/config/ConfigId.h"
#include "net/config/ConfigSystem.h"
#include "net/config/RemoteConfigs.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/config/MetaUnlockingConfig.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/GameTaskKeys.h"
#include "progression/tasks/GameTasksConfig.h"
#include "progression/tasks/GameTasksManager.h"
#include "progression/tasks/StoryTasksController.h"
#include "economy/ItemsObtainingIndicationsController.h"
#include "progression/tasks/ui/GameTasksButton.h"
#include "progression/tasks/ui/GameTasksManagerUi.h"
#include "progression/tasks/ui/GameTasksWindow.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/Widget.h"

bool WalkTap(Engine::GameObject* go, std::string& why);

// What a drag of the task list looks for: "taskReward", the take button of the first completed
// task; "dailyRefresh", the first daily row's shown refresh button. Null when the open screen has
// none. `rows` gets the rows whose centre lies on the screen, top to bottom, "(take)" after a
// reward to take.
Engine::GameObject* WalkTaskListTarget(const std::string& kind, std::string& rows) {
    using namespace Quillory;
    // Cleared before the early return, so a closed screen leaves `rows` empty while an open one
    // with no row in view gives "none".
    rows.clear();
    auto* ui = GameTasksManagerUi::Instance();
    auto* camera = Gui::UICamera::Current();
    if (!ui || !ui->OpenFlag() || !camera) return nullptr;
    const glm::vec2 screen = Gui::UICamera::ScreenSize();
    Engine::GameObject* target = nullptr;
    for (auto* window : ui->Column()) {
        for (const auto& ref : window->Rows()) {
            auto* row = ref.Get();
            if (!row || !row->gameObject()->activeInHierarchy() || !row->Task()) continue;
            const bool take = row->Task()->CanTakeReward();
            // The first takeable row with a collider wins. A row without one leaves `target` null,
            // so the search goes on to the next.
            if (!target && kind == "taskReward" && take) target = row->_rewardsBoxCollider.Get();
            if (!target && kind == "dailyRefresh" && window == ui->_dailyTaskWindow.Get()) {
                // No break here: if both buttons of a row were shown, the spend button would win,
                // as it comes second. The rows after it are skipped because `target` is then set.
                for (auto* button : {row->_simpleRefreshButton.Get(), row->_spendCurrencyButton.Get()}) {
                    if (button && button->activeInHierarchy()) target = button;
                }
            }
            const auto* widget = row->GetComponent<Gui::Widget>();
            // The target is already chosen at this point, so a row without a widget can still be
            // dragged to; it is just missing from `rows`.
            if (!widget) continue;
            glm::vec3 centre(0.0f);
            // Each corner weighs a quarter, which makes the sum their average: corner heights 100,
            // 100, 200 and 200 give a centre at 150.
            for (const auto& corner : widget->worldCorners()) centre += corner * 0.25f;
            const glm::vec2 at = camera->WorldToScreen(centre);
            // Only the list of rows is limited to the screen. The target may lie above or below
            // it, which is the case a drag is for.
            if (at.y < 0.0f || at.y > screen.y) continue;
            rows += (rows.empty() ? "" : ", ") + row->TaskKey() + (take ? "(take)" : "");
        }
    }
    if (rows.empty()) rows = "none";
    return target;
}

namespace {

std::string Line(const Quillory::GameTask& t) {
    std::string line = t.ToString();
    if (t.IsCompleted()) line += " completed";
    return line;
}

int32_t Gems() { return Quillory::InventoryManager::Instance().GetCount(*Quillory::ItemParams::Create(2001)); }

// "open" or "closed", with the trophies and ranked battles against the gate's values.
std::string Gate(const Quillory::GameTasksManager& manager) {
    using Stats = Quillory::Match::PlayerStatistics;
    const auto* unlocking = Quillory::RemoteConfigs::MetaUnlocking<Quillory::MetaUnlockingConfig>();
    // The word comes from the manager's own IsActive, not from comparing the numbers, so they
    // explain the state but do not decide it. Without an unlocking config the needed battles read
    // "?".
    return std::string(manager.IsActive() ? "open" : "closed") + " (trophies " +
           std::to_string(Quillory::Player::MyPlayerInfo::Trophies()) + "/" +
           std::to_string(Quillory::GameTasksManager::kMinTrophies) + ", ranked battles " +
           std::to_string(Stats::Get(Stats::RankedBattles)) + "/" +
           (unlocking ? std::to_string(unlocking->Get("BP")) : std::string("?")) + ")";
}

// Every task the manager runs: the day's, the story's current ones and the battle pass's.
std::vector<std::shared_ptr<Quillory::GameTask>> RunningTasks(const Quillory::GameTasksManager& manager) {
    // `auto` makes a copy here, so the pushes below leave the manager's list of daily tasks as it
    // is.
    auto all = manager.DailyTasks();
    for (const auto* list : {&manager.StoryTasks(), &manager.BattlePassTasks()}) {
        for (const auto& entry : *list) {
            // An entry may hold no task. Skipping it lets callers use the returned pointers from
            // these two lists without a null test.
            if (entry.Task) all.push_back(entry.Task);
        }
    }
    return all;
}

}  // namespace

bool LobbyWalk::RunTasksStep(const Engine::Json& step, StepState& st, std::string& verdict) {
    using namespace Quillory;
    const std::string action = step["do"].get<std::string>();
    if (action != "tasks") return RunTaskManagerStep(step, st, verdict);
    // The tasks the manager runs from the quests document; "all": every one with its description,
    // otherwise those with progress.
    auto* manager = GameTasksManager::Instance();
    if (!manager || !manager->IsActive()) {
        verdict = "failed: the task manager runs no tasks";
        return true;
    }
    const auto tasks = RunningTasks(*manager);
    const bool all = step.value("all", false);
    int32_t advanced = 0;
    for (const auto& t : tasks) {
        // Counted in both modes, but only the short verdict uses it: with 3 of 9 tasks above zero
        // points it reads "3 of 9 tasks advanced".
        if (t->Points() > 0) ++advanced;
        if (all) Print("task " + Line(*t) + " \"" + t->Description() + "\" | " + Describe());
        else if (t->Points() > 0) Print("task " + Line(*t) + " | " + Describe());
    }
    // The total leaves out story and battle pass entries without a task, while the sizes after it
    // count them, so the parts may add up to more than the total.
    verdict = all ? "passed (" + std::to_string(tasks.size()) + " tasks from the quests document: " +
                        std::to_string(manager->DailyTasks().size()) + " daily, " +
                        std::to_string(manager->StoryTasks().size()) + " story, " +
                        std::to_string(manager->BattlePassTasks().size()) + " battle pass)"
                  : "passed (" + std::to_string(advanced) + " of " + std::to_string(tasks.size()) + " tasks advanced)";
    return true;
}

// The order of the blocks matters: taskScreen, takeTaskReward, taskGate and grantTrophies come
// before the IsActive test because they have something to do or report below the gate. The daily
// actions follow it and may rely on an active manager.
bool LobbyWalk::RunTaskManagerStep(const Engine::Json& step, StepState& st, std::string& verdict) {
    using namespace Quillory;
    const std::string action = step["do"].get<std::string>();
    auto* manager = GameTasksManager::Instance();
    if (!manager) {
        verdict = "failed: no task manager";
        return true;
    }
    if (action == "taskScreen") {
        // The quests slide as the player sees it: the locked view's progress or the open screen
        // with the lobby button's badges.
        auto* ui = GameTasksManagerUi::Instance();
        if (!ui) {
            verdict = "failed: no task screen on the quests slide";
            return true;
        }
        const auto counts = GameTasksButton::CountEntries();
        const std::string badges =
            "badges new " + std::to_string(counts.newCount) + ", take " + std::to_string(counts.takeCount);
        if (!ui->OpenFlag() && manager->IsActive()) {
            // Closed past the gate: the rows the player saw no longer count as new.
            size_t seen = 0;
            // A window the screen does not have counts as zero seen tasks instead of ending the
            // step.
            for (auto* window : {ui->_dailyTaskWindow.Get(), ui->_storyTaskWindow.Get(), ui->_battlePassTaskWindow.Get()}) {
                if (window) seen += window->SeenKeys().size();
            }
            Print("task screen closed: " + std::to_string(seen) + " seen tasks flushed, " + badges + " | " + Describe());
            verdict = "passed (closed, " + badges + ")";
            return true;
        }
        // The manager is inactive here, since a closed screen with an active one has returned
        // above. What is left to report is the locked view.
        if (!ui->OpenFlag()) {
            auto* view = ui->_lockedView.Get();
            auto* label = view ? view->_progressLabel.Get() : nullptr;
            // The placeholder's visibility alone decides between passed and failed. The label's
            // text is only reported, as "?" when the view or its label is missing.
            const bool shown = ui->availableObj && ui->availableObj->activeInHierarchy();
            const std::string text = label ? label->text() : std::string("?");
            Print("task screen locked: placeholder " + std::string(shown ? "shown" : "hidden") + ", trophies " + text +
                  " | " + Describe());
            verdict = std::string(shown ? "passed" : "failed") + " (locked view " + text + ")";
            return true;
        }
        for (auto* window : ui->Column()) {
            std::string rows;
            for (const auto& row : window->Rows()) {
                // This asks for the row's own switch, so a row under a hidden parent is still
                // listed, unlike in WalkTaskListTarget, which asks for activeInHierarchy.
                if (!row->gameObject()->activeSelf()) continue;
                rows += " " + row->TaskKey() + (row->Task() && row->Task()->CanTakeReward() ? "(take)" : "");
            }
            Print("task window " + window->gameObject()->name() + ": new " + std::to_string(window->NewCount()) +
                  ", take " + std::to_string(window->TakeCount()) + ", rows" + rows + " | " + Describe());
        }
        Print("task screen open: quest tokens " + std::to_string(ui->QuestTokens()) + "/" +
              std::to_string(ui->QuestPrice()) + ", pass tab " + std::to_string(ui->PassTokens()) + "/" +
              std::to_string(ui->PassNextLevel()) + ", " + badges + " | " + Describe());
        verdict = "passed (open, " + badges + ")";
        return true;
    }
    if (action == "takeTaskReward") {
        // The first takeable row of the open screen, its reward tapped; the payment lands a frame later.
        auto* ui = GameTasksManagerUi::Instance();
        if (!ui || !ui->OpenFlag()) {
            verdict = "failed: the task screen is not open";
            return true;
        }
        // Later calls check the tap made in phase 0. The window is found again by its name, so no
        // window pointer has to outlive a frame.
        if (st.phase == 1) {
            GameTasksWindow* window = nullptr;
            for (auto* w : ui->Column()) {
                if (st.text && w->gameObject()->name() == *st.text) window = w;
            }
            // st.kept carries no type of its own and the cast checks nothing: it relies on phase 1
            // being set just after a task was stored there.
            const auto task = std::static_pointer_cast<GameTask>(st.kept);
            // Set ahead of the test, so a false return already carries the reason for the wait.
            st.pending = "the tapped task " + st.before + " is not rewarded";
            if (!window || !task || !task->IsRewarded()) return false;
            const auto after = GameTasksButton::CountEntries();
            auto* flights = ItemsObtainingIndicationsController::Instance();
            Print("task " + st.before + " reward taken from " + window->gameObject()->name() + ": window take " +
                  std::to_string(st.clicks) + " -> " + std::to_string(window->TakeCount()) + ", badges take " +
                  std::to_string(st.issued) + " -> " + std::to_string(after.takeCount) + ", flying " +
                  std::to_string(flights ? flights->FlyingCount() : 0) + ", by a tap on its row | " + Describe());
            // Taken once: one reward fewer in its window and on the badges.
            const bool once = window->TakeCount() == st.clicks - 1 && after.takeCount == st.issued - 1;
            // With 2 rewards in the window and 5 on the badges before the tap, 1 and 4 pass, while
            // 1 and 5 fail. The step ends in both cases, since the reward is already taken and a
            // retry would tap another one.
            verdict = once ? "passed (" + st.before + " rewarded)" : "failed: " + st.before + " changed the take counts otherwise";
            return true;
        }
        // The first takeable row whose take button the finger reaches: the screen's windows lie on
        // top of each other, and a row under another window's row cannot be tapped.
        std::string why;
        for (auto* window : ui->Column()) {
            for (const auto& ref : window->Rows()) {
                auto* row = ref.Get();
                if (!row || !row->gameObject()->activeSelf() || !row->Task() || !row->Task()->CanTakeReward()) continue;
                Engine::GameObject* take = row->_rewardsBoxCollider.Get();
                // Both counts are read before the tap, so they still include this reward and phase
                // 1 has a firm starting point.
                const int32_t badges = GameTasksButton::CountEntries().takeCount;
                const int32_t windowTake = window->TakeCount();
                // A refused tap moves on to the next takeable row, and `why` keeps the latest
                // refusal for the pending text.
                if (!take || !WalkTap(take, why)) continue;
                st.issued = badges;
                st.clicks = windowTake;
                st.before = row->TaskKey();
                st.kept = row->SharedTask();  // the row may move on to the next story task
                st.text = std::make_shared<std::string>(window->gameObject()->name());
                st.phase = 1;
                return false;
            }
        }
        // A reason here means that some takeable row was found but no tap landed, which may
        // change, so the step waits. No reason means there was nothing to tap, and the step fails
        // at once.
        if (!why.empty()) {
            // The quests slide may still be sliding in.
            st.pending = "no reward's tap lands yet: " + why;
            return false;
        }
        verdict = "failed: no task reward to take on the screen";
        return true;
    }
    if (action == "taskGate") {
        Print("task gate: " + Gate(*manager) + " | " + Describe());
        verdict = "passed (the gate is " + Gate(*manager) + ")";
        return true;
    }
    if (action == "grantTrophies") {
        // A new player passes the gate only after rewarded matches: the walk grants the trophies
        // and records the ranked battles, and the manager applies the tasks a frame later.
        if (st.phase == 0) {
            // Without "count" the grant is the gate's own minimum. Without "battles" the statistic
            // stays as it is, because 0 cannot exceed it.
            const int32_t trophies = step.value("count", GameTasksManager::kMinTrophies);
            const int32_t battles = step.value("battles", 0);
            auto& sync = ProgressSyncManager::Instance();
            sync.BeginChanges(ProgressOperation::Test);
            // To the selected character, as a match's reward: the player's count is the characters' sum.
            const std::string cat = GrantSelectedCatTrophies(trophies);
            using Stats = Match::PlayerStatistics;
            // The statistic is only raised: asking for 10 battles leaves a player who has 12 at
            // 12.
            if (battles > Stats::Get(Stats::RankedBattles)) Stats::Set(Stats::RankedBattles, battles);
            // The batch is closed before the test for an empty name, so no return path leaves it
            // open. The trophies and the battles belong to the same batch.
            sync.EndChanges();
            if (cat.empty()) {
                verdict = "no selected character to grant trophies to";
                return false;
            }
            Print("walk's grant: " + std::to_string(trophies) + " trophies to " + cat + ", ranked battles " +
                  std::to_string(battles) + " (batch Test) | " + Describe());
            st.phase = 1;
            return false;
        }
        st.pending = "the task manager did not open: " + Gate(*manager);
        // An active manager is not enough: the day's tasks must be there too, or a step that
        // follows could find an empty list.
        if (!manager->IsActive() || manager->DailyTasks().empty()) return false;
        verdict = "passed (the gate is " + Gate(*manager) + ")";
        return true;
    }
    // Being below the gate is a state of the player and no error, hence "skipped" and not
    // "failed".
    if (!manager->IsActive()) {
        verdict = "skipped (below the task gate: " + Gate(*manager) + ")";
        return true;
    }
    if (action == "dailyTasks") {
        const auto daily = manager->DailyTasks();
        for (const auto& t : daily) Print("daily task " + Line(*t) + " \"" + t->Description() + "\" | " + Describe());
        const auto& current = manager->Story().Current();
        const auto position = manager->StoryPosition();
        Print("story task " + (current ? Line(*current) : std::string("none")) + " at " + std::to_string(position.first) +
              "/" + std::to_string(position.second) + " | " + Describe());
        verdict = "passed (" + std::to_string(daily.size()) + " daily tasks, next day in " +
                  std::to_string(manager->SecondsUntilNextDay()) + " s)";
        return true;
    }
    // refreshDaily: the first daily row's refresh button tapped, free or for gems as the step says.
    const bool paid = step.value("paid", false);
    if (st.phase == 1) {
        const auto now = manager->DailyTasks();
        // None of an empty list matches, so `gone` is true for it as well. The test for an empty
        // list below keeps that from passing as a refresh.
        const bool gone = std::none_of(now.begin(), now.end(), [&](const auto& t) { return t->Key() == st.before; });
        st.pending = "the tapped daily task " + st.before + " is not replaced";
        if (!gone || now.empty()) return false;
        // Gems before minus gems now: 120 and then 90 give 30 spent, and a free refresh gives 0.
        // The number is reported and not compared with the price.
        const int32_t spent = st.clicks - Gems();
        Print("daily task " + st.before + " refreshed by a tap, gems spent " + std::to_string(spent) + "; the day's tasks now:" +
              [&] {
                  std::string keys;
                  for (const auto& t : now) keys += " " + t->Key();
                  return keys;
              }() +
              " | " + Describe());
        verdict = "passed (" + std::string(paid ? "paid" : "free") + " refresh, gems spent " + std::to_string(spent) + ")";
        return true;
    }
    const auto price = manager->DailyRefreshPrice();
    // A null price means the refresh is free. The step must expect the same kind: "paid" with no
    // price, or a free step with one, fails before anything is tapped.
    if (paid != (price != nullptr)) {
        verdict = std::string("failed: the refresh is ") + (price ? "paid" : "free");
        return true;
    }
    // Tested ahead of the tap, because a refresh the player cannot pay for would leave phase 1
    // waiting for a task that is not replaced.
    if (price && Gems() < price->Count()) {
        verdict = "skipped (a paid refresh costs " + std::to_string(price->Count()) + " gems, the walk holds " +
                  std::to_string(Gems()) + ")";
        return true;
    }
    auto* ui = GameTasksManagerUi::Instance();
    GameTasksWindow* window = ui && ui->OpenFlag() ? ui->_dailyTaskWindow.Get() : nullptr;
    if (!window) {
        verdict = "failed: the task screen's daily window is not open";
        return true;
    }
    for (const auto& ref : window->Rows()) {
        auto* row = ref.Get();
        Engine::GameObject* button = row ? (paid ? row->_spendCurrencyButton : row->_simpleRefreshButton).Get() : nullptr;
        // A button that is not null implies a row that is not null, so the row may be used after
        // the first test. Changing the order would break that.
        if (!button || !button->activeInHierarchy() || !row->Task()) continue;
        std::string why;
        // A refused tap waits on this row and does not try the next one, so the step stays with
        // the first row that offers a refresh.
        if (!WalkTap(button, why)) {
            st.pending = "the refresh tap does not land yet: " + why;
            return false;
        }
        // Read after the tap, yet still the old key and gems, since a tap is handled in the next
        // frame's input step. Phase 1 needs the values from before the refresh.
        st.before = row->TaskKey();
        st.clicks = Gems();
        st.phase = 1;
        return false;
    }
    verdict = "failed: no daily row offers a refresh";
    return true;
}
