/*
 * Tests the task windows and their rows: the general window, the daily one with its refresh, the
 * slides one with its dots, and the list on the match result screen. A window gets its entries
 * through SetEntries or fetches them in Open, binds one row to each entry, and works out its new
 * and take badges from the available ones. Clicks on a row go through to the manager and the
 * inventory, and the tests read the outcome in both. Entries point at the manager's live tasks, so
 * completing a task through an entry also moves the badges. Most steps need Deliver first, because
 * without it there are no daily tasks.
 */
#include "../TaskManagerFixture.h"

#include "bootstrap/Bootstrap.h"
#include "economy/rewards/BattleRewardUI.h"
#include "economy/rewards/IMatchTaskList.h"
#include "modes/BaseGameModeController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Services.h"
#include "platform/ui/ToolkitComponents.h"
#include "progression/tasks/DailyTasksController.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/GameTasksManager.h"
#include "progression/tasks/ui/DailyTaskWindow.h"
#include "progression/tasks/ui/GameTaskItemView.h"
#include "progression/tasks/ui/GameTasksWindow.h"
#include "progression/tasks/ui/SlidesTaskWindow.h"
#include "progression/tasks/ui/TasksUiModule.h"
#include "ui/indication/UiIndicationModule.h"
#include "ui/items/ItemView.h"
#include "ui/items/UiItemsModule.h"
#include "ui/input/CenterOnWidget.h"

using namespace Quillory;
using Engine::Json;

namespace {

class TaskWindowsTest : public TaskManagerFixture {
protected:
    void SetUp() override {
        TaskManagerFixture::SetUp();
        // The windows make their rows and reward views from registered component types, so all
        // four sets are registered before a test builds anything.
        auto& reg = tw.world().Registry();
        Gui::RegisterToolkitComponents(reg);
        TasksUiModule::RegisterTypes(reg);
        UI::UiIndicationModule::RegisterTypes(reg);
        UiItemsModule::RegisterTypes(reg);
    }
    Engine::GameObject* Object(const char* name, bool active = true) {
        auto* go = tw.world().CreateGameObject(name);
        go->SetActive(active);
        return go;
    }
    // Nine records with ids from 11 to 33, from which the manager picks three daily tasks.
    static Json Doc() {
        Json pool = Json::array();
        for (int32_t g = 1; g <= 3; ++g) {
            for (int32_t c = 1; c <= 3; ++c) pool.push_back(Record(g * 10 + c, c, g));
        }
        return {{"qd", {{"qd", 3}, {"cq", 10}, {"qs", pool}}}};
    }
    template <class W>
    W& Window() {
        // The window stays inactive until its fields are set, then wakes complete. Its holder and
        // both badges start hidden.
        auto* go = Object("Window", false);
        auto* w = go->AddComponent<W>();
        w->_holder = Object("Holder", false);
        w->_widget = Object("Frame")->template AddComponent<Gui::Widget>();
        // 180 is the first height, the one the window keeps as the base when it grows for its
        // rows.
        w->_widget->SetHeight(180);
        w->_newContainer = Object("New", false);
        w->_takeContainer = Object("Take", false);
        go->SetActive(true);
        return *w;
    }
    // Makes n entries out of the daily tasks, starting over when n is larger than the list: with
    // three tasks, Entries(5) uses tasks 0, 1, 2, 0, 1. Deliver has to come first, as the index is
    // taken modulo the list's size.
    std::vector<GameTaskEntry> Entries(size_t n, GameTaskEntryState state = GameTaskEntryState::Available) {
        const auto daily = Manager().DailyTasks();
        std::vector<GameTaskEntry> out;
        for (size_t i = 0; i < n; ++i) out.push_back({daily[i % daily.size()], state});
        return out;
    }
    // Rows are kept after the list shrinks, so the number of rows says nothing about what is on
    // show; this counts the active ones.
    static size_t ActiveRows(const GameTasksWindow& w) {
        size_t n = 0;
        for (const auto& r : w.Rows()) n += r->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }
    int32_t Coins() { return InventoryManager::Instance().GetCount(*ItemParams::Create(1001)); }
    int32_t Gems() { return InventoryManager::Instance().GetCount(*ItemParams::Create(2001)); }
};

TEST_F(TaskWindowsTest, RowsAreMadeWhenNeededThenReusedAndTheFrameGrowsFromItsFirstHeight) {
    Deliver(Doc());
    auto& w = Window<GameTasksWindow>();
    w.SetEntries(Entries(3));
    ASSERT_EQ(w.Rows().size(), 3u);
    const int32_t rowHeight = w.Rows()[0]->_widget->height();
    ASSERT_GT(rowHeight, 0);
    // Held to check below that a longer list keeps the existing row object and only adds new ones.
    auto* first = w.Rows()[0].Get();
    w.SetEntries(Entries(5));
    EXPECT_EQ(w.Rows().size(), 5u);
    EXPECT_EQ(w.Rows()[0].Get(), first);  // rebound, not remade
    w.SetEntries(Entries(3));
    // Two of the five rows are now spare: still in the list, but inactive.
    EXPECT_EQ(w.Rows().size(), 5u);
    EXPECT_EQ(ActiveRows(w), 3u);
    // Sets the same four entries three times. The height must come out the same each time, 180
    // plus three row heights, as the first row fits in the base frame. Growing from the current
    // height instead would add more on each pass.
    for (int i = 0; i < 3; ++i) {
        w.SetEntries(Entries(4));
        EXPECT_EQ(w._widget->height(), 180 + 3 * rowHeight);
    }
    // An empty list leaves the rows as they were; the badges drop to 0.
    EXPECT_GT(w.NewCount(), 0);
    w.SetEntries({});
    EXPECT_EQ(ActiveRows(w), 4u);
    EXPECT_EQ(w.NewCount(), 0);
    EXPECT_FALSE(w._newContainer->activeSelf());
    // The rows are still active, yet the frame is back at its base height.
    EXPECT_EQ(w._widget->height(), 180);
}

TEST_F(TaskWindowsTest, OnlyAvailableEntriesCountInTheBadgesAndTheRowShowsItsState) {
    Deliver(Doc());
    auto& w = Window<GameTasksWindow>();
    auto entries = Entries(3, GameTaskEntryState::Close);
    // Completed but closed: the task has a reward to take, and only its state keeps it out of the
    // badges.
    entries[0].Task->Complete();
    w.SetEntries(entries);
    EXPECT_EQ(w.NewCount(), 0);
    EXPECT_EQ(w.TakeCount(), 0);
    EXPECT_TRUE(w.Rows()[0]->_closeContainer->activeSelf());
    // Only this entry changes; the other two stay closed, so each badge shows exactly 1. A
    // completed task that hasn't been seen counts in both.
    entries[0].State = GameTaskEntryState::Available;
    w.SetEntries(entries);
    EXPECT_EQ(w.NewCount(), 1);
    EXPECT_EQ(w.TakeCount(), 1);
    EXPECT_TRUE(w._takeContainer->activeSelf());
    auto* row = w.Rows()[0].Get();
    EXPECT_FALSE(row->_closeContainer->activeSelf());
    EXPECT_TRUE(row->_rewardsBoxCollider->activeSelf());
    // A completed row swaps its progress bar for the completed look and opens its reward to taps.
    EXPECT_TRUE(row->_completedUi->activeSelf());
    EXPECT_FALSE(row->_progressBar->gameObject()->activeSelf());
    EXPECT_FALSE(row->_additionalReward->activeSelf());  // one reward
}

TEST_F(TaskWindowsTest, ATakenRewardPaysOnceAndTheBadgeDropsBeforeTheRowRedraws) {
    Deliver(Doc());
    auto& w = Window<GameTasksWindow>();
    w.SetEntries(Entries(3));
    auto* row = w.Rows()[0].Get();
    // The badge follows the task itself; the entries are not set again.
    row->Task()->Complete();
    EXPECT_EQ(w.TakeCount(), 1);
    // The balance is read just before the click, so the check measures the reward alone.
    const int32_t coins = Coins();
    row->InvokeClick("U_GiveRewards");
    EXPECT_EQ(Coins(), coins + 10);
    EXPECT_EQ(w.TakeCount(), 0);
    EXPECT_TRUE(row->_takenRewardContainer->activeSelf());
    EXPECT_FALSE(row->_rewardsBoxCollider->activeSelf());
    // A second click on the same row is let through to the handler on purpose: the coins must not
    // change again.
    row->InvokeClick("U_GiveRewards");
    EXPECT_EQ(Coins(), coins + 10);
}

TEST_F(TaskWindowsTest, SeenRowsStopCountingAsNewWhenFlushedAndUnseenOnesStayNew) {
    Deliver(Doc());
    auto& shown = Window<GameTasksWindow>();
    auto& hidden = Window<GameTasksWindow>();
    const auto entries = Entries(3);
    // Each window gets a different task, so the result can be traced to one window.
    shown.SetEntries({entries[0]});
    hidden.SetEntries({entries[1]});
    // Showing is the only difference between the two windows; the calls after it are the same for
    // both.
    shown.Show();
    shown.UpdateSeen();
    hidden.UpdateSeen();
    // UpdateSeen only gathers the rows seen so far, and the flush is what passes them to the
    // manager.
    shown.FlushSeen();
    hidden.FlushSeen();
    EXPECT_FALSE(Manager().IsNew(entries[0].Task->Key()));
    EXPECT_TRUE(Manager().IsNew(entries[1].Task->Key()));
}

TEST_F(TaskWindowsTest, TheDailyWindowOffersTheFreeRefreshThenThePaidOneAndOtherWindowsRefreshNothing) {
    Deliver(Doc());
    // A plain window holding the very same daily tasks, so the refusal comes from the kind of
    // window and not from its contents.
    auto& other = Window<GameTasksWindow>();
    other.SetEntries(Entries(3));
    const std::string key = other.Rows()[0]->TaskKey();
    other.OnRefreshClicked(other.Rows()[0].Get());
    EXPECT_EQ(Manager().DailyTasks()[0]->Key(), key);

    auto& daily = Window<DailyTaskWindow>();
    // No entries are set here: the daily window takes the manager's list by itself when it opens.
    daily.Open();
    ASSERT_TRUE(daily.IsShown());
    auto* row = daily.Rows()[0].Get();
    EXPECT_TRUE(row->_refreshContainer->activeSelf());
    EXPECT_TRUE(row->_simpleRefreshButton->activeSelf());
    EXPECT_FALSE(row->_spendCurrencyButton->activeSelf());
    // Read before the refresh, to prove that the first one costs nothing.
    const int32_t gems = Gems();
    // The click replaces daily task 0, whose key was saved above. The row pointer stays good,
    // since the window opens again with the same row bound to the new task.
    row->InvokeClick("U_RefreshTask");
    EXPECT_NE(Manager().DailyTasks()[0]->Key(), key);
    EXPECT_EQ(row->TaskKey(), Manager().DailyTasks()[0]->Key());  // reopened with the new list
    EXPECT_EQ(Gems(), gems);
    // With the free refresh used up, the row offers the paid one, at the manager's price.
    EXPECT_FALSE(row->_simpleRefreshButton->activeSelf());
    EXPECT_TRUE(row->_spendCurrencyButton->activeSelf());
    EXPECT_EQ(row->_spendCurrencyLabel->text(), std::to_string(Manager().DailyRefreshPrice()->Count()));
    // A completed daily task offers no replacement.
    row->Task()->Complete();
    EXPECT_FALSE(row->_refreshContainer->activeSelf());
}

TEST_F(TaskWindowsTest, AnEmptyDailyListHidesTheWindowAndRaisesHidden) {
    // Deliver isn't called, so the manager has no daily tasks to offer.
    auto& daily = Window<DailyTaskWindow>();
    int hidden = 0;
    auto connection = daily.Hidden.Add([&](GameTasksWindow*) { ++hidden; });
    daily.Open();
    EXPECT_FALSE(daily.IsShown());
    // The window was never shown, yet Hidden is still raised, once; a listener learns from it that
    // the window has dropped out.
    EXPECT_EQ(hidden, 1);
}

// Counts the indications' reports and the take badge each saw.
class ReportingWindow : public GameTasksWindow {
public:
    // Reads the badge inside the callback, so the list tells what it was at that very moment and
    // not at the end of the test.
    void OnRewardTakenIndicationDone() override { takeAtRewardDone.push_back(TakeCount()); }
    void OnUnlockIndicationDone() override { ++unlockDone; }
    std::vector<int32_t> takeAtRewardDone;
    int unlockDone = 0;
};

// The result screen's task window lists the tasks the match moved, behind the task gate.
TEST_F(TaskWindowsTest, TheResultScreensTaskWindowListsTheTasksTheMatchMoved) {
    // The result screen is made from its shipped template, so the whole set of components has to
    // be registered, not just those of the tasks.
    Bootstrap::RegisterAllComponents(tw.world().Registry());
    // Wiring supplies the service that is fetched on the next line.
    TasksUiModule::Wire(tw.world());
    auto& list = Engine::Services::Of(tw.world()).Get<IMatchTaskList>();
    EXPECT_FALSE(list.IsActive()) << "no task manager yet";
    Deliver(Doc());
    EXPECT_TRUE(list.IsActive());

    auto& res = tw.world().resources();
    const auto tpl = res.LoadTemplate(BattleRewardUI::kTemplate);
    ASSERT_NE(tpl, nullptr);
    Engine::GameObject* screen = res.Instantiate(*tpl);
    ASSERT_NE(screen, nullptr);
    auto* ui = screen->GetComponent<BattleRewardUI>();
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(ui->_gameTasksWindow.Get(), nullptr);
    Engine::GameObject& window = *ui->_gameTasksWindow;
    window.SetActive(true);
    // The search includes inactive children, as the task window may not be on yet.
    auto* tasks = window.GetComponentInChildren<GameTasksWindow>(true);
    ASSERT_NE(tasks, nullptr) << "the result screen carries a task window";

    // Marks the start of a match. Progress made from here on is what the list regards as moved,
    // and so far there is none.
    Modes::BaseGameModeController::S().AnyMatchStarted.Raise();
    EXPECT_FALSE(list.Show(window)) << "nothing moved yet";
    const auto daily = Manager().DailyTasks();
    // One step of progress on the middle task only, so the list must show a single row, and for
    // that task.
    daily[1]->Action()->AddProgress(1);
    ASSERT_TRUE(list.Show(window));
    EXPECT_TRUE(tasks->IsShown());
    ASSERT_EQ(ActiveRows(*tasks), 1u);
    EXPECT_EQ(tasks->Rows()[0]->TaskKey(), daily[1]->Key());

    // One trophy under the gate turns the list off, even though it still has a moved task to show.
    SetTrophies(79);
    EXPECT_FALSE(list.IsActive());
}

TEST_F(TaskWindowsTest, RowsShowTheOwnedCatIconAndPlayTheirIndicationsToTheWindow) {
    Json doc = Doc();
    // Every record is given the cat, so whichever tasks the manager picks, row 0 has an icon to
    // look for.
    for (auto& record : doc["qd"]["qs"]) record["as"]["in"] = 10002;  // the cat Bomber, not owned yet
    Deliver(doc);
    auto& w = Window<ReportingWindow>();
    auto entries = Entries(2);
    // The first row stays available for the icon and reward checks, the second is closed for the
    // unlock check.
    entries[1].State = GameTaskEntryState::Close;
    w.SetEntries(entries);
    w.Show();
    auto* cat = w.FindRow(Manager().DailyTasks()[0]->Key());
    auto* closed = w.FindRow(Manager().DailyTasks()[1]->Key());
    ASSERT_TRUE(cat && closed && cat->_questTexture && cat->_questDefaultTexture);
    // Without the cat in the inventory the row falls back to its default picture.
    EXPECT_FALSE(cat->_questTexture->gameObject()->activeSelf());
    EXPECT_TRUE(cat->_questDefaultTexture->gameObject()->activeSelf());
    InventoryManager::Instance().Obtain(ItemParams::Create(10002, 1), nullptr, ItemObtainSource::Dev);
    // Bound again with the same entry: the row picks its picture anew, and this time the cat is
    // owned.
    cat->Bind(entries[0]);
    EXPECT_TRUE(cat->_questTexture->gameObject()->activeSelf());
    EXPECT_FALSE(cat->_questDefaultTexture->gameObject()->activeSelf());
    ASSERT_TRUE(cat->_questTexture->mainTexture());
    EXPECT_FALSE(cat->_questTexture->mainTexture()->name.empty());
    // The reward shows its item's picture.
    auto* reward = cat->_generalReward->GetComponent<ItemView>();
    ASSERT_TRUE(reward && reward->Reference() && reward->_texture && reward->_texture->mainTexture());
    EXPECT_EQ(reward->Reference()->Id(), 1001);
    EXPECT_FALSE(reward->_texture->mainTexture()->name.empty());

    // A closed row waits in the locked look; unlocking opens it and reports to the window.
    EXPECT_TRUE(closed->_closeContainer->activeSelf());
    // No step runs between this call and the checks, so the indication must have finished by the
    // time it returns.
    closed->PlayUnlock();
    EXPECT_FALSE(closed->_closeContainer->activeSelf());
    EXPECT_EQ(w.unlockDone, 1);

    // The new mark fades on request.
    ASSERT_TRUE(cat->_newContainer->activeSelf());
    cat->PlayHideNew();
    EXPECT_FALSE(cat->_newContainer->activeSelf());

    // A taken reward plays its indication after the badges dropped; a handler added after the
    // row first woke is not one the indication calls.
    int late = 0;
    auto lateConnection = cat->RewardTakenIndicationDone.Add([&] { ++late; });
    cat->Task()->Complete();
    ASSERT_EQ(w.TakeCount(), 1);
    cat->InvokeClick("U_GiveRewards");
    // A single report, with the badge already at 0 when it came.
    EXPECT_EQ(w.takeAtRewardDone, std::vector<int32_t>{0});
    EXPECT_TRUE(cat->_takenRewardContainer->activeSelf());
    EXPECT_EQ(late, 0);
}

// A slides window over the shipped row template: rows side by side in a scroll view, centred by
// the window's own object.
class SlidesTaskWindowTest : public TaskWindowsTest {
protected:
    SlidesTaskWindow& Slides() {
        // The root stays inactive until the end of this method, so the window, the scroller and
        // the centring object wake together with their links to each other set.
        auto* root = Object("Slides", false);
        auto* viewGo = Object("View");
        viewGo->transform()->SetParent(root->transform(), false);
        auto* panel = viewGo->AddComponent<Gui::Panel>();
        auto* view = viewGo->AddComponent<Gui::ScrollView>();
        auto* layout = viewGo->AddComponent<UI::WidgetLayout>();
        layout->layoutType = UI::LayoutType::Left;
        auto* centre = root->AddComponent<UI::CenterOnWidget>();
        // The root serves as the fixed point on which slides are centred, while the layout below
        // it moves.
        centre->centerPoint = root->transform();
        centre->widgetLayout = layout;
        auto* scroller = root->AddComponent<UI::SlidesScrollController>();
        scroller->_scrollViewPanel = panel;
        scroller->_scrollView = view;
        scroller->_centerOnWidget = centre;
        scroller->_slideLayout = layout;
        // Switches off the scroller's use of alpha, which none of these tests look at.
        scroller->useAlpha = false;
        auto* dots = Object("Dots", false)->AddComponent<UI::SlidesDotsController>();
        dots->_holder = Object("DotsHolder");
        // Stands in for a dot template: it makes a bare object of 20 by 20 under the given parent
        // and returns its dot component.
        dots->dotFactory = [this](Engine::Transform* parent) {
            auto* d = Object("Dot");
            d->transform()->SetParent(parent, false);
            d->AddComponent<Gui::Widget>()->SetDimensions(20, 20);
            return d->AddComponent<UI::SlideDotItem>();
        };
        // The dots are on an object of their own, outside the root, so they have to be woken
        // separately, after the factory is set.
        dots->gameObject()->SetActive(true);
        auto* w = root->AddComponent<SlidesTaskWindow>();
        w->_holder = Object("Holder", false);
        w->_widgetLayout = viewGo;
        w->_slidesScrollController = scroller;
        w->_slidesDotsController = dots;
        w->_questsProgressLabel = Object("Progress")->AddComponent<Gui::Label>();
        w->_questsCompleteLabel = Object("Complete")->AddComponent<Gui::Label>();
        root->SetActive(true);
        return *w;
    }
};

TEST_F(SlidesTaskWindowTest, ItCentresOnTheRewardToTakeLocksClosedDotsAndMovesOnAfterATakenReward) {
    Deliver(Doc());
    auto& w = Slides();
    auto entries = Entries(3);
    // The three tasks cover three cases: 0 is completed and its reward taken, 1 is closed, and 2
    // is completed with its reward still waiting.
    entries[0].Task->Complete();
    ASSERT_TRUE(entries[0].Task->TakeReward([] {}));  // completed and rewarded
    entries[2].Task->Complete();                      // completed, reward waiting
    entries[1].State = GameTaskEntryState::Close;
    w.SetEntries(entries);
    w.Open();
    // The waiting reward wins over task 1, which comes earlier but has nothing to take.
    EXPECT_EQ(w._slidesScrollController->SelectedIndex(), 2);
    EXPECT_EQ(w.CentreIndex(), 2);
    const auto& dots = w._slidesDotsController->dots;
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_EQ(dots[1]->state(), UI::SlideDotState::Locked);
    EXPECT_NE(dots[0]->state(), UI::SlideDotState::Locked);
    EXPECT_EQ(w._questsProgressLabel->text(), "1");
    EXPECT_EQ(w._questsCompleteLabel->text(), "2");
    // The centred new task counts as seen once, its new mark fading.
    EXPECT_EQ(w.SeenKeys(), std::vector<std::string>{entries[2].Task->Key()});
    EXPECT_FALSE(w.Rows()[2]->_newContainer->activeSelf());
    // Tracking the same centre slide again succeeds but adds no second copy of its key.
    EXPECT_TRUE(w.TrackSeenCurrent());
    EXPECT_EQ(w.SeenKeys().size(), 1u);

    // Taking the centred reward moves the slides on to the first reward not yet taken.
    w.Rows()[2]->InvokeClick("U_GiveRewards");
    // Tasks 0 and 2 are both taken now, which leaves index 1. Its closed state doesn't keep it
    // from being chosen.
    EXPECT_EQ(w._slidesScrollController->SelectedIndex(), 1);

    // Disabled, it forgets the centre slide.
    w.gameObject()->SetActive(false);
    // Minus one stands for no centre slide, and with none there is nothing to track.
    EXPECT_EQ(w.CentreIndex(), -1);
    EXPECT_FALSE(w.TrackSeenCurrent());
}

TEST_F(SlidesTaskWindowTest, FocusFallsBackToTheFirstNotTakenThenTheLastTask) {
    Deliver(Doc());
    auto entries = Entries(3);
    // Nothing is completed, so no reward waits and the first task not yet taken is chosen, at
    // index 0.
    EXPECT_EQ(SlidesTaskWindow::FocusIndex(entries), 0);
    // Completes and takes all three, leaving neither a waiting reward nor a task not yet taken.
    for (auto& e : entries) {
        e.Task->Complete();
        e.Task->TakeReward([] {});
    }
    EXPECT_EQ(SlidesTaskWindow::FocusIndex(entries), 2);
    // Adds an entry with no task at index 3. The last entry that has a task is still at index 2.
    entries.push_back({});
    EXPECT_EQ(SlidesTaskWindow::FocusIndex(entries), 2);  // an entry without a task is passed over
    // An empty list gives 0, not -1, so a caller can't tell it from a first task by the index
    // alone.
    EXPECT_EQ(SlidesTaskWindow::FocusIndex({}), 0);
}

}  // namespace
