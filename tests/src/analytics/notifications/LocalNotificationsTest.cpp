/*
 * Checks how reminders are chosen and timed from a JSON config and the player's state, and how
 * they reach the platform when the app pauses or quits. `Schedule` builds a config, loads it,
 * reschedules and returns the list that the manager announces through its event. `Facts` supplies
 * the player's state and `At` freezes the clock, so an expected moment is the frozen time plus a
 * delay, moved where quiet hours apply. The later tests drive pause, resume and quit through the
 * world and look at what the notification centre received.
 */
#include <gtest/gtest.h>

#include <functional>

#include "analytics/notifications/LocalNotificationFacts.h"
#include "analytics/notifications/LocalNotificationScheduler.h"
#include "analytics/notifications/LocalNotificationsManager.h"
#include "analytics/notifications/PermissionHelpers.h"
#include "core/singletons/CoroutineRunner.h"
#include "platform/engine/Services.h"
#include "platform/engine/WallClock.h"
#include "platform/localisation/Localization.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/LocalNotificationCentre.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace {

using namespace LocalNotifications;
using Engine::DateTime;

// Player state that a test sets field by field; each override just returns its field. The defaults
// leave 5 - 2 = 3 tokens missing, restored 2 at a time every 3600 s, and give most other kinds
// nothing to remind of. The two optional times start empty, meaning unknown.
class Facts : public LocalNotificationFacts {
public:
    int32_t level = 5, tokens = 2, limit = 5, period = 3600, restore = 2, invites = 0;
    bool reward = false, shopOpen = false, seasonMarked = false, canComplete = false, passRewards = false;
    std::optional<int64_t> serverNow, shopTime;
    int64_t dailyQuests = 0, passQuests = 0, levelUnlock = 0, seasonStart = 0, seasonEnd = 0, trophySeasonEnd = 0;
    bool ShopDailyOffersOpen() override { return shopOpen; }
    std::optional<int64_t> ServerNowSeconds() override { return serverNow; }
    std::optional<int64_t> ShopDailyOffersTime() override { return shopTime; }
    int64_t SecondsToDailyQuestsRefresh() override { return dailyQuests; }
    int64_t SecondsToPassQuestsRefresh() override { return passQuests; }
    int64_t SecondsToNextLevelUnlock() override { return levelUnlock; }
    bool IsSeasonMarked() override { return seasonMarked; }
    int64_t SecondsToSeasonStart() override { return seasonStart; }
    bool CanCompleteSeason() override { return canComplete; }
    int64_t SecondsToSeasonEnd() override { return seasonEnd; }
    int64_t SecondsToTrophyRoadSeasonEnd() override { return trophySeasonEnd; }
    bool HasNotIssuedPassRewards() override { return passRewards; }
    int32_t KnownInviteCount() override { return invites; }
    int32_t PlayerLevel() override { return level; }
    int32_t TokenCount() override { return tokens; }
    int32_t TokenLimit() override { return limit; }
    int32_t TokenRestorePeriod() override { return period; }
    int32_t TokenRestoreCount() override { return restore; }
    bool HasTaskRewardToTake() override { return reward; }
};

// Monday 2027-01-04, on a device in UTC.
DateTime Monday(int hour, int minute = 0) { return DateTime(2027, 1, 4, hour, minute, 0, 0, Engine::DateTimeKind::Local); }

class LocalNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        tw.world().CreateGameObject("runner")->AddComponent<Core::CoroutineRunner>();
        auto& clock = tw.world().Get<Engine::WallClock>();
        // A fixed offset of 0 makes local time equal to UTC, so the expected moments do not depend
        // on the time zone of the machine running the tests.
        clock.localOffsetSeconds = [](int64_t) { return int64_t{0}; };
        // 07:00 lies inside the quiet hours, so a test that wants plain delays first moves the
        // clock to a later hour.
        At(Monday(7));
        Engine::Services::Of(tw.world()).Bind<LocalNotificationFacts>(facts);
        // Just these three keys have a translation. A definition naming another key is skipped
        // with a log line.
        for (const char* key : {"t", "no", "emoji"}) Localisation::Localization::Set("English", key, std::string("text ") + key);
    }
    void At(const DateTime& local) {
        // Turns the moment into milliseconds since the Unix epoch. A local time can stand for UTC
        // here because `SetUp` fixes the offset at 0.
        const int64_t ms = (local.Ticks() - DateTime::UnixEpochTicks) / Engine::TimeSpan::TicksPerMillisecond;
        tw.world().Get<Engine::WallClock>().utcNowUnixMs = [ms] { return ms; };
    }
    // A definition of the kind, enabled, with translated keys.
    static std::string Definition(const char* id, int type, bool shift, const std::string& extra = "") {
        // `extra` is placed right before the closing brace, so it must begin with a comma, as in
        // `, "LevelOpen": 5`.
        return std::string("\"") + id + "\": {\"Enabled\": true, \"NeedModifierTime\": " + (shift ? "true" : "false") +
               ", \"Type\": " + std::to_string(type) + R"(, "AlertAction": "t", "NoEmojiLoc": "no", "WithEmojiLoc": "emoji")" + extra + "}";
    }
    // Loads a config made of the given definitions and returns what gets scheduled. The place of a
    // definition in the list matters: it becomes the notification's priority, counted from 0.
    std::vector<ScheduledLocalNotification> Schedule(int countInDay, const std::vector<std::string>& definitions) {
        std::string text = "{\"CountInDay\": " + std::to_string(countInDay) + ", \"parsedNotificationsParams\": {";
        for (size_t i = 0; i < definitions.size(); ++i) text += (i ? ", " : "") + definitions[i];
        auto& manager = LocalNotificationsManager::Instance();
        manager.LoadConfigText(text + "}}");
        std::vector<ScheduledLocalNotification> got;
        // The handler writes to the local `got`, so it has to be removed before this method
        // returns; left in place, it would write to a dead variable on the next announcement.
        const auto token = LocalNotificationsManager::S().NotificationsScheduled.Add(
            [&](const std::vector<ScheduledLocalNotification>& list) { got = list; }).Detach();
        // The event is raised within this call, so `got` is complete right after it. It stays
        // empty when nothing is announced.
        manager.Reschedule();
        LocalNotificationsManager::S().NotificationsScheduled.Remove(token);
        return got;
    }
    // This overload leaves the clock alone: it builds a notification to feed to `Limit`.
    static ScheduledLocalNotification At(const char* id, int32_t priority, const DateTime& moment) {
        return ScheduledLocalNotification{id, LocalNotificationType::Test, priority, moment, {}};
    }
    Testing::TestWorld tw;
    std::shared_ptr<Facts> facts = std::make_shared<Facts>();
};

TEST_F(LocalNotificationsTest, QuietHoursRunFromElevenAtNightToEightInTheMorning) {
    // The start belongs to the quiet hours and the end does not: 23:00 is quiet, 08:00 is not.
    const std::pair<DateTime, bool> quiet[] = {{Monday(23), true}, {Monday(8), false}, {Monday(7, 59), true},
                                               {Monday(22, 59), false}, {Monday(0), true}, {Monday(12), false}};
    for (const auto& [moment, expected] : quiet)
        EXPECT_EQ(LocalNotificationScheduler::IsInQuietHours(moment), expected) << moment.ToString("s");
    // Before midnight the move goes to 08:00 of the next day, after midnight to 08:00 of the same
    // day. A moment outside the quiet hours comes back unchanged.
    EXPECT_EQ(LocalNotificationScheduler::MoveOutOfQuietHours(Monday(23, 30)), DateTime(2027, 1, 5, 8, 0, 0, 0, Engine::DateTimeKind::Local));
    EXPECT_EQ(LocalNotificationScheduler::MoveOutOfQuietHours(Monday(2)), Monday(8));
    EXPECT_EQ(LocalNotificationScheduler::MoveOutOfQuietHours(Monday(12)), Monday(12));
}

TEST_F(LocalNotificationsTest, OneNotificationPerMomentThenTheDailyAllowanceByPriority) {
    const DateTime tuesday = Monday(10).AddDays(1);
    // The result is grouped by day, so `d` with index 3 comes after `e` with index 4. `h` is one
    // second later than `d`, which is enough to count as a different moment.
    const auto kept = LocalNotificationsManager::Limit(
        {At("a", 0, Monday(9)), At("b", 1, Monday(9)), At("c", 2, Monday(10)), At("d", 3, tuesday), At("e", 4, Monday(11)),
         At("f", 5, Monday(12)), At("g", 6, Monday(13)), At("h", 7, tuesday.AddSeconds(1))},
        3);
    std::vector<std::string> ids;
    for (const auto& n : kept) ids.push_back(n.id);
    // b shares a's moment; of Monday's a, c, e, f, g the three of the lowest indexes stay; Tuesday counts apart.
    EXPECT_EQ(ids, (std::vector<std::string>{"a", "c", "e", "d", "h"}));
}

TEST_F(LocalNotificationsTest, EachKindFiresAfterItsDelayShiftedOrDroppedByTheQuietHours) {
    facts->reward = true;
    // A daily allowance of 10 exceeds the five definitions, so whatever is missing from the result
    // was not cut by the allowance.
    const auto list = Schedule(10, {Definition("UpdateTankTokens", 5, false), Definition("Return3days", 7, true),
                                    Definition("UpdateDailyGifts", 2, true), Definition("MyTest", 1, false),
                                    Definition("UpdateOffers", 4, true)});
    // Three of five remain: the quiet hours drop MyTest, and UpdateOffers schedules nothing here.
    ASSERT_EQ(list.size(), 3u);
    // 3 tokens missing, 3600 s per 2 tokens: 5400 s.
    EXPECT_EQ(list[0].id, "UpdateTankTokens");
    // 07:00 plus 90 minutes is 08:30, past the quiet hours, so no shift is needed. It comes before
    // the 08:00 entry because order within a day follows the index, not the moment.
    EXPECT_EQ(list[0].moment, Monday(7).AddSeconds(5400));
    // One second after 07:00 is quiet: 08:00 the same day. MyTest (10 s, no shift) is dropped.
    EXPECT_EQ(list[1].id, "UpdateDailyGifts");
    EXPECT_EQ(list[1].moment, Monday(8));
    // Third in the config, hence index 2.
    EXPECT_EQ(list[1].priority, 2);
    // Thursday 23:00 is quiet: moved to Friday 08:00; its day comes after Monday's.
    EXPECT_EQ(list[2].id, "Return3days");
    EXPECT_EQ(list[2].moment, DateTime(2027, 1, 8, 8, 0, 0, 0, Engine::DateTimeKind::Local));
    EXPECT_EQ(list[0].notification.title, "text t");
    EXPECT_EQ(list[0].notification.smallIcon, "small_icon");
}

TEST_F(LocalNotificationsTest, EveryKindsDelayFollowsTheStateItRemindsOf) {
    // Starting at 09:00 keeps every expected moment out of the quiet hours. The longest delay,
    // 82800 s or 23 hours, ends on Tuesday at exactly 08:00, the first minute that is no longer
    // quiet.
    At(Monday(9));
    struct Case {
        const char* id;
        int type;
        std::function<void(Facts&)> set;
        int64_t seconds;  // -1: nothing scheduled
    };
    // The shop gifts come due 86400 s after `shopTime`: with 3600 s already gone, 82800 s remain.
    // They need an open shop and both times known. A season start is dropped once the season is
    // marked, and a season end counts only if the season can be completed. Unissued rewards and
    // friend invites use fixed delays of 1 s and 5 s.
    const Case cases[] = {
        {"UpdateShopDailyGifts", 4, [](Facts& f) { f.shopOpen = true; f.serverNow = 100000; f.shopTime = 100000 - 3600; }, 86400 - 3600},
        {"UpdateShopDailyGifts", 4, [](Facts& f) { f.shopOpen = true; f.shopTime = 5; }, -1},  // server time unknown
        {"UpdateShopDailyGifts", 4, [](Facts& f) { f.serverNow = 100000; f.shopTime = 99000; }, -1},  // closed
        {"UpdateDailyQuests", 2, [](Facts& f) { f.dailyQuests = 600; }, 600},
        {"UpdateBattlePassQuests", 2, [](Facts& f) { f.passQuests = 700; }, 700},
        {"UnlockLevelBattlePass", 3, [](Facts& f) { f.levelUnlock = 800; }, 800},
        {"UpdateSeasonBattlePass", 3, [](Facts& f) { f.seasonStart = 900; }, 900},
        {"UpdateSeasonBattlePass", 3, [](Facts& f) { f.seasonStart = 900; f.seasonMarked = true; }, -1},
        {"CompleteSeasonBattlePass", 3, [](Facts& f) { f.seasonEnd = 1000; f.canComplete = true; }, 1000},
        {"CompleteSeasonBattlePass", 3, [](Facts& f) { f.seasonEnd = 1000; }, -1},
        {"UpdateSeasonTrophyRoad", 3, [](Facts& f) { f.trophySeasonEnd = 1100; }, 1100},
        {"UpdateSeasonTrophyRoad", 3, [](Facts& f) { f.trophySeasonEnd = -1; }, -1},
        {"HaveNotIssuedRewards", 3, [](Facts& f) { f.passRewards = true; }, 1},
        {"UpdateFriends", 6, [](Facts& f) { f.invites = 2; }, 5},
        {"UpdateFriends", 6, [](Facts&) {}, -1},
        {"UpdateOffers", 4, [](Facts& f) { f.shopOpen = true; }, -1},
    };
    // Assigning into `*facts` resets the fields but keeps the object bound in `SetUp`. Pointing
    // `facts` at a new object would leave the bound one, and so the manager, with the old state.
    for (const auto& c : cases) {
        *facts = Facts();
        c.set(*facts);
        const auto list = Schedule(3, {Definition(c.id, c.type, true)});
        // An empty list ends the case here, since the checks below read its first entry.
        if (c.seconds < 0) {
            EXPECT_TRUE(list.empty()) << c.id;
            continue;
        }
        ASSERT_EQ(list.size(), 1u) << c.id;
        EXPECT_EQ(list[0].moment, Monday(9).AddSeconds(static_cast<double>(c.seconds))) << c.id;
    }
}

TEST_F(LocalNotificationsTest, KindsWithNothingToRemindOfTheWrongTypeOrAnotherLevelScheduleNothing) {
    // From noon the 5400 s token delay ends at 13:30, well clear of the quiet hours, so an empty
    // result comes from the case itself.
    At(Monday(12));
    struct Case {
        const char* name;
        int tokens, restore, level;
        std::string definition;
    };
    // Each case changes one thing in a setup that would otherwise schedule: 5 of 5 tokens leaves
    // none missing, and a restore count of 0 would never fill them. The type must fit the kind, so
    // UpdateTankTokens under type 4 gives nothing.
    const Case cases[] = {
        {"tokens full", 5, 2, 5, Definition("UpdateTankTokens", 5, true)},
        {"no restore", 2, 0, 5, Definition("UpdateTankTokens", 5, true)},
        {"kind under another type", 2, 2, 5, Definition("UpdateTankTokens", 4, true)},
        {"below the level", 2, 2, 4, Definition("UpdateTankTokens", 5, true, ", \"LevelOpen\": 5")},
        {"above the level", 2, 2, 6, Definition("UpdateTankTokens", 5, true, ", \"LevelOpen\": 5")},
        {"no reward to take", 2, 2, 5, Definition("UpdateDailyGifts", 2, true)},
        {"unknown type", 2, 2, 5, Definition("UpdateTankTokens", 9, true)},
    };
    for (const auto& c : cases) {
        facts->tokens = c.tokens;
        facts->restore = c.restore;
        facts->level = c.level;
        EXPECT_TRUE(Schedule(3, {c.definition}).empty()) << c.name;
    }
    facts->level = 5;
    facts->tokens = 2;
    facts->restore = 2;
    // The counterpart to the level cases: `LevelOpen` asks for exactly that level, so 5 schedules
    // where 4 and 6 did not.
    EXPECT_EQ(Schedule(3, {Definition("UpdateTankTokens", 5, true, ", \"LevelOpen\": 5")}).size(), 1u);
    // Only both offsets together add one.
    const auto noOffset = Schedule(3, {Definition("UpdateTankTokens", 5, true, R"(, "MinOffset": 30, "MaxOffset": 0)")});
    ASSERT_EQ(noOffset.size(), 1u);
    EXPECT_EQ(noOffset[0].moment, Monday(12).AddSeconds(5400));
    // Bounds given the wrong way round still describe the range from 30 to 40. The offset is in
    // minutes and may fall anywhere between them, so the test checks limits, not one value.
    const auto swapped = Schedule(3, {Definition("UpdateTankTokens", 5, true, R"(, "MinOffset": 40, "MaxOffset": 30)")});
    ASSERT_EQ(swapped.size(), 1u);
    const double extra = (swapped[0].moment - Monday(12).AddSeconds(5400)).TotalSeconds();
    EXPECT_GE(extra, 30 * 60);
    EXPECT_LE(extra, 40 * 60);
}

TEST_F(LocalNotificationsTest, AMissingTranslationSkipsOnlyItsDefinitionAndABrokenDocumentLeavesNoConfig) {
    At(Monday(12));
    // Written out by hand because `Definition` always uses translated keys; "missing-key" was
    // never set. MyTest, next in the same config, must still come through.
    const auto list = Schedule(3, {R"("UpdateTankTokens": {"Enabled": true, "Type": 5, "AlertAction": "missing-key", "NoEmojiLoc": "no", "WithEmojiLoc": "emoji"})",
                                   Definition("MyTest", 1, false)});
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].id, "MyTest");
    EXPECT_TRUE(tw.HasLine("[LocalNotification20] ---- Not localization for AlertAction: missing-key for LN id UpdateTankTokens"));
    auto& manager = LocalNotificationsManager::Instance();
    manager.LoadConfigText("{not json");
    EXPECT_TRUE(tw.HasLine("[LocalNotification20] ---- _config == null"));
    // The broken text also discards the valid config loaded just before: the manager does not go
    // on with the old one.
    EXPECT_FALSE(manager.Config().has_value());
    EXPECT_NO_THROW(manager.Reschedule());
}

TEST_F(LocalNotificationsTest, PausingSchedulesOnTheChannelRegisteredOnceQuittingInTheBackgroundAddsNothingAndResumingCancels) {
    At(Monday(12));
    auto& centre = Services::LocalNotificationCentre::Current();
    LocalNotificationsManager::Create();
    // Creating the manager clears whatever was scheduled earlier.
    EXPECT_EQ(centre.cancelAllCount, 1);
    EXPECT_TRUE(centre.channels.empty());  // not at start-up
    LocalNotificationsManager::Instance().LoadConfigText("{\"CountInDay\": 3, \"parsedNotificationsParams\": {" +
                                                         Definition("UpdateTankTokens", 5, true) + "}}");
    // Pausing is what schedules, and the channel is registered at this point.
    tw.world().SetApplicationPause(true);
    ASSERT_EQ(centre.scheduled.size(), 1u);
    EXPECT_EQ(centre.scheduled[0].channelId, "all");
    tw.world().Quit();
    // Still 1: the pause has already scheduled, so quitting afterwards must not send the same
    // reminder twice.
    EXPECT_EQ(centre.sentCount, 1);
    tw.world().SetApplicationPause(false);
    // Resuming empties the scheduled list, while `sentCount` keeps its running total.
    EXPECT_TRUE(centre.scheduled.empty());
    tw.world().SetApplicationPause(true);
    EXPECT_EQ(centre.sentCount, 2);
    // The second pause sent again but reused the channel from the first.
    ASSERT_EQ(centre.channels.size(), 1u);
    EXPECT_EQ(centre.channels[0], (Services::NotificationChannel{"all", "All", "Important events", 4, 1}));
}

TEST_F(LocalNotificationsTest, QuittingFromTheForegroundSchedulesAndAFailingChannelStillSends) {
    At(Monday(12));
    auto& centre = Services::LocalNotificationCentre::Current();
    centre.failChannelRegistration = true;
    LocalNotificationsManager::Create();
    LocalNotificationsManager::Instance().LoadConfigText("{\"CountInDay\": 3, \"parsedNotificationsParams\": {" +
                                                         Definition("UpdateTankTokens", 5, true) + "}}");
    // There was no pause before this, so quitting itself has to schedule.
    tw.world().Quit();
    EXPECT_EQ(centre.sentCount, 1);
    // The failed registration is logged once as an exception and does not keep the notification
    // from being sent.
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Exception, "refused the channel"), 1);
}

TEST_F(LocalNotificationsTest, ThePermissionRequestIsRememberedAcrossRestarts) {
    // Declared before both worlds, so the directory outlives them and the preferences file stays
    // available.
    Testing::TempDir dir{"quil-permission"};
    {
        // The inner block ends the first world before the second opens the same file, as a restart
        // would. The second world shares nothing else with the first, so the mark it reads must
        // come from the file.
        Testing::TestWorld first;
        ASSERT_TRUE(Engine::PlayerPrefs::Current().Open(dir.path() / "prefs.db"));
        EXPECT_FALSE(Infrastructure::PermissionHelpers::IsNotificationPermissionRequested());
        Infrastructure::PermissionHelpers::MarkNotificationPermissionRequested();
        EXPECT_TRUE(Infrastructure::PermissionHelpers::IsNotificationPermissionRequested());
    }
    Testing::TestWorld second;
    ASSERT_TRUE(Engine::PlayerPrefs::Current().Open(dir.path() / "prefs.db"));
    EXPECT_TRUE(Infrastructure::PermissionHelpers::IsNotificationPermissionRequested());
}

}  // namespace
