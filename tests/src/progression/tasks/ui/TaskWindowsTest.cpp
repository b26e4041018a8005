#include "../TaskManagerFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/ToolkitComponents.h"
#include "progression/tasks/DailyTasksController.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/GameTasksManager.h"
#include "progression/tasks/ui/DailyTaskWindow.h"
#include "progression/tasks/ui/GameTaskItemView.h"
#include "progression/tasks/ui/GameTasksWindow.h"
#include "progression/tasks/ui/TasksUiModule.h"

using namespace Quillory;
using Engine::Json;

namespace {

class TaskWindowsTest : public TaskManagerFixture {
protected:
    void SetUp() override {
        TaskManagerFixture::SetUp();
        auto& reg = tw.world().Registry();
        Gui::RegisterToolkitComponents(reg);
        TasksUiModule::RegisterTypes(reg);
    }
    Engine::GameObject* Object(const char* name, bool active = true) {
        auto* go = tw.world().CreateGameObject(name);
        go->SetActive(active);
        return go;
    }
    static Json Doc() {
        Json pool = Json::array();
        for (int32_t g = 1; g <= 3; ++g) {
            for (int32_t c = 1; c <= 3; ++c) pool.push_back(Record(g * 10 + c, c, g));
        }
        return {{"qd", {{"qd", 3}, {"cq", 10}, {"qs", pool}}}};
    }
    template <class W>
    W& Window() {
        auto* go = Object("Window", false);
        auto* w = go->AddComponent<W>();
        w->_holder = Object("Holder", false);
        w->_widget = Object("Frame")->template AddComponent<Gui::Widget>();
        w->_widget->SetHeight(180);
        w->_newContainer = Object("New", false);
        w->_takeContainer = Object("Take", false);
        go->SetActive(true);
        return *w;
    }
    std::vector<GameTaskEntry> Entries(size_t n, GameTaskEntryState state = GameTaskEntryState::Available) {
        const auto daily = Manager().DailyTasks();
        std::vector<GameTaskEntry> out;
        for (size_t i = 0; i < n; ++i) out.push_back({daily[i % daily.size()], state});
        return out;
    }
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
    auto* first = w.Rows()[0].Get();
    w.SetEntries(Entries(5));
    EXPECT_EQ(w.Rows().size(), 5u);
    EXPECT_EQ(w.Rows()[0].Get(), first);  // rebound, not remade
    w.SetEntries(Entries(3));
    EXPECT_EQ(w.Rows().size(), 5u);
    EXPECT_EQ(ActiveRows(w), 3u);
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
    EXPECT_EQ(w._widget->height(), 180);
}

TEST_F(TaskWindowsTest, OnlyAvailableEntriesCountInTheBadgesAndTheRowShowsItsState) {
    Deliver(Doc());
    auto& w = Window<GameTasksWindow>();
    auto entries = Entries(3, GameTaskEntryState::Close);
    entries[0].Task->Complete();
    w.SetEntries(entries);
    EXPECT_EQ(w.NewCount(), 0);
    EXPECT_EQ(w.TakeCount(), 0);
    EXPECT_TRUE(w.Rows()[0]->_closeContainer->activeSelf());
    entries[0].State = GameTaskEntryState::Available;
    w.SetEntries(entries);
    EXPECT_EQ(w.NewCount(), 1);
    EXPECT_EQ(w.TakeCount(), 1);
    EXPECT_TRUE(w._takeContainer->activeSelf());
    auto* row = w.Rows()[0].Get();
    EXPECT_FALSE(row->_closeContainer->activeSelf());
    EXPECT_TRUE(row->_rewardsBoxCollider->activeSelf());
    EXPECT_TRUE(row->_completedUi->activeSelf());
    EXPECT_FALSE(row->_progressBar->gameObject()->activeSelf());
    EXPECT_FALSE(row->_additionalReward->activeSelf());  // one reward
}

TEST_F(TaskWindowsTest, ATakenRewardPaysOnceAndTheBadgeDropsBeforeTheRowRedraws) {
    Deliver(Doc());
    auto& w = Window<GameTasksWindow>();
    w.SetEntries(Entries(3));
    auto* row = w.Rows()[0].Get();
    row->Task()->Complete();
    EXPECT_EQ(w.TakeCount(), 1);
    const int32_t coins = Coins();
    row->InvokeClick("U_GiveRewards");
    EXPECT_EQ(Coins(), coins + 10);
    EXPECT_EQ(w.TakeCount(), 0);
    EXPECT_TRUE(row->_takenRewardContainer->activeSelf());
    EXPECT_FALSE(row->_rewardsBoxCollider->activeSelf());
    row->InvokeClick("U_GiveRewards");
    EXPECT_EQ(Coins(), coins + 10);
}

TEST_F(TaskWindowsTest, SeenRowsStopCountingAsNewWhenFlushedAndUnseenOnesStayNew) {
    Deliver(Doc());
    auto& shown = Window<GameTasksWindow>();
    auto& hidden = Window<GameTasksWindow>();
    const auto entries = Entries(3);
    shown.SetEntries({entries[0]});
    hidden.SetEntries({entries[1]});
    shown.Show();
    shown.UpdateSeen();
    hidden.UpdateSeen();
    shown.FlushSeen();
    hidden.FlushSeen();
    EXPECT_FALSE(Manager().IsNew(entries[0].Task->Key()));
    EXPECT_TRUE(Manager().IsNew(entries[1].Task->Key()));
}

TEST_F(TaskWindowsTest, TheDailyWindowOffersTheFreeRefreshThenThePaidOneAndOtherWindowsRefreshNothing) {
    Deliver(Doc());
    auto& other = Window<GameTasksWindow>();
    other.SetEntries(Entries(3));
    const std::string key = other.Rows()[0]->TaskKey();
    other.OnRefreshClicked(other.Rows()[0].Get());
    EXPECT_EQ(Manager().DailyTasks()[0]->Key(), key);

    auto& daily = Window<DailyTaskWindow>();
    daily.Open();
    ASSERT_TRUE(daily.IsShown());
    auto* row = daily.Rows()[0].Get();
    EXPECT_TRUE(row->_refreshContainer->activeSelf());
    EXPECT_TRUE(row->_simpleRefreshButton->activeSelf());
    EXPECT_FALSE(row->_spendCurrencyButton->activeSelf());
    const int32_t gems = Gems();
    row->InvokeClick("U_RefreshTask");
    EXPECT_NE(Manager().DailyTasks()[0]->Key(), key);
    EXPECT_EQ(row->TaskKey(), Manager().DailyTasks()[0]->Key());  // reopened with the new list
    EXPECT_EQ(Gems(), gems);
    EXPECT_FALSE(row->_simpleRefreshButton->activeSelf());
    EXPECT_TRUE(row->_spendCurrencyButton->activeSelf());
    EXPECT_EQ(row->_spendCurrencyLabel->text(), std::to_string(Manager().DailyRefreshPrice()->Count()));
    // A completed daily task offers no replacement.
    row->Task()->Complete();
    EXPECT_FALSE(row->_refreshContainer->activeSelf());
}

TEST_F(TaskWindowsTest, AnEmptyDailyListHidesTheWindowAndRaisesHidden) {
    auto& daily = Window<DailyTaskWindow>();
    int hidden = 0;
    auto connection = daily.Hidden.Add([&](GameTasksWindow*) { ++hidden; });
    daily.Open();
    EXPECT_FALSE(daily.IsShown());
    EXPECT_EQ(hidden, 1);
}

}  // namespace
