/*
 * Runs the battle-pass task controller through the task manager, with a fake season and a settable
 * server clock, and checks which tasks are on offer. A test sets the clock, delivers a document
 * and reads back the offered ids and their points. The number of whole period lengths since the
 * season's start picks one id list from the document. The fixture and the service share one season
 * object, so a test changes its fields and then raises an event or delivers again.
 */
#include "TaskManagerFixture.h"

#include "platform/engine/Services.h"
#include "progression/tasks/BattlePassTasksController.h"
#include "progression/tasks/GameTask.h"
#include "progression/tasks/GameTaskKeys.h"
#include "progression/tasks/IBattlePassSeason.h"

using namespace Quillory;
using Engine::Json;

namespace {

// A battle-pass season the test sets.
class FakeSeason : public IBattlePassSeason {
public:
    bool has = true;
    bool started = true;
    int64_t start = 0;
    bool HasSeason() override { return has; }
    bool IsSeasonStarted() override { return started; }
    int64_t StartTime() override { return start; }
    int32_t SeasonNumber() override { return 1; }
    std::string SeasonName() override { return "Test"; }
};

class BattlePassTasksControllerTest : public TaskManagerFixture {
protected:
    static constexpr int64_t kWeek = 7 * kDay;

    void SetUp() override {
        TaskManagerFixture::SetUp();
        season = std::make_shared<FakeSeason>();
        season->start = kJan1;
        Engine::Services::Of(tw.world()).Bind<IBattlePassSeason>(season);
    }
    // Each inner vector becomes the task list of one period, in order; the refresh argument is the
    // period length in seconds.
    static Json Doc(int32_t refresh, const std::vector<std::vector<int32_t>>& periods) {
        Json qs = Json::array();
        for (const auto& ids : periods) {
            Json list = Json::array();
            for (int32_t id : ids) list.push_back(Record(id, 1, 0, 5));
            qs.push_back(list);
        }
        return {{"qbp", {{"tr", refresh}, {"qs", qs}}}};
    }
    std::vector<int32_t> Offered() {
        std::vector<int32_t> ids;
        for (const auto& e : Manager().BattlePassTasks()) ids.push_back(e.Task->Id());
        return ids;
    }
    void At(int64_t seconds) {
        SetServerTime(seconds);
        tw.Step(70);  // the one-second period watch notices
    }
    static std::string Key(int32_t id) { return GameTaskKeys::TaskKey(id, GameTaskType::BattlePass); }

    std::shared_ptr<FakeSeason> season;
};

TEST_F(BattlePassTasksControllerTest, EachWeekOffersItsListAndPastTheLastTheWatchEnds) {
    At(kJan1 + 3600);
    Deliver(Doc(static_cast<int32_t>(kWeek), {{1, 2}, {3}, {4, 5}}));
    EXPECT_EQ(Offered(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(System().GetCurrentTasks(1), (std::vector<std::string>{Key(1), Key(2)}));
    At(kJan1 + kWeek + 10);
    EXPECT_EQ(Offered(), (std::vector<int32_t>{3}));
    At(kJan1 + 2 * kWeek + 10);
    EXPECT_EQ(Offered(), (std::vector<int32_t>{4, 5}));
    EXPECT_TRUE(Manager().BattlePass().IsWatchingPeriod());
    // Three weeks and ten seconds give period 3, while the lists have indexes 0 to 2. The offer
    // empties first and the watch ends one pass later, hence the extra step below.
    At(kJan1 + 3 * kWeek + 10);
    EXPECT_TRUE(Offered().empty());
    EXPECT_EQ(Manager().BattlePass().CurrentPeriod(), 3);
    tw.Step(70);  // its next pass finds no period left
    EXPECT_FALSE(Manager().BattlePass().IsWatchingPeriod());
}

TEST_F(BattlePassTasksControllerTest, RefreshCountdownAndPeriodArithmetic) {
    At(kJan1 + 3600);
    Deliver(Doc(86400, {{1}, {2}}));
    // One hour of the 86400-second period is gone: 86400 - 3600 = 82800.
    EXPECT_EQ(Manager().BattlePass().SecondsUntilRefresh(), 82800);
    EXPECT_EQ(Manager().SecondsToPassQuestsRefresh(), 82800);
    // A negative period length from the document is taken as 0: always period 0.
    Deliver(Doc(-5, {{1}, {2}}));
    EXPECT_EQ(Manager().BattlePass().TimeRefreshQuests(), 0);
    EXPECT_EQ(Manager().BattlePass().SecondsUntilRefresh(), 0);
    EXPECT_EQ(Offered(), (std::vector<int32_t>{1}));
    // Before the season's start there is no period and nothing is offered.
    season->start = kJan1 + 10 * kDay;
    // Setting the field raises no event, so the document is delivered again to have the new start
    // read.
    Deliver(Doc(86400, {{1}, {2}}));
    EXPECT_TRUE(Offered().empty());
    EXPECT_EQ(Manager().BattlePass().SecondsUntilRefresh(), 0);
}

TEST_F(BattlePassTasksControllerTest, AKeptTaskKeepsItsProgressAndAReturningOneStartsOver) {
    At(kJan1 + 3600);
    Deliver(Doc(static_cast<int32_t>(kWeek), {{1, 2}, {1, 3}, {2}}));
    ASSERT_EQ(Offered(), (std::vector<int32_t>{1, 2}));
    tw.Step(70);  // the condition watch activates them
    for (const auto& e : Manager().BattlePassTasks()) e.Task->AddProgress(2);
    At(kJan1 + kWeek + 10);
    ASSERT_EQ(Offered(), (std::vector<int32_t>{1, 3}));
    // Task 1 is in both weeks' lists and keeps its 2 points. Task 2 misses the second week, so it
    // comes back in the third with 0.
    EXPECT_EQ(Manager().BattlePassTasks()[0].Task->Points(), 2);
    At(kJan1 + 2 * kWeek + 10);
    ASSERT_EQ(Offered(), (std::vector<int32_t>{2}));
    EXPECT_EQ(Manager().BattlePassTasks()[0].Task->Points(), 0);
}

TEST_F(BattlePassTasksControllerTest, ANewSeasonResetsEveryStoredTaskFirstAndNoSeasonOffersNothing) {
    At(kJan1 + 3600);
    Deliver(Doc(static_cast<int32_t>(kWeek), {{1, 2}}));
    tw.Step(70);
    for (const auto& e : Manager().BattlePassTasks()) e.Task->AddProgress(3);
    // The clock is in period 0 with the old start and with the new one, so a change of period
    // can't be what clears the 3 points.
    season->start = kJan1 + 2 * 3600;
    At(kJan1 + 3 * 3600);
    season->SeasonStarted().Raise();
    ASSERT_EQ(Offered(), (std::vector<int32_t>{1, 2}));
    for (const auto& e : Manager().BattlePassTasks()) EXPECT_EQ(e.Task->Points(), 0) << e.Task->Id();
    season->has = false;
    season->SeasonChanged().Raise();
    EXPECT_TRUE(Offered().empty());
}

}  // namespace

namespace {

TEST_F(BattlePassTasksControllerTest, AMissingPeriodListIsLoggedAndUsesUpNoPeriod) {
    At(kJan1 + kWeek + 10);
    Json doc = Doc(static_cast<int32_t>(kWeek), {{1}, {2}});
    auto& qs = doc["qbp"]["qs"];
    // The lists become {1}, null, {2}. The clock is in period 1, which is {2} when the null is
    // skipped. A null that held a place would leave this period without tasks and make the count
    // 3.
    qs.insert(qs.begin() + 1, nullptr);
    Deliver(doc);
    EXPECT_EQ(Offered(), (std::vector<int32_t>{2}));
    EXPECT_EQ(Manager().BattlePass().PeriodCount(), 2);
    EXPECT_TRUE(tw.HasLine("[GameTasks] listSettings == null"));
}

}  // namespace
