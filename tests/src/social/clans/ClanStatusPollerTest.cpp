/*
 * Drives the clan status poller with replies fired at the socket callbacks and checks which error
 * codes start polling, how often it asks and what ends it. Status and period carry over from one
 * reply to the next, so the steps of a test depend on their order. Time passes through tw.Step,
 * and the requests that go out are counted in the fixture's recorder.
 */
#include <string>
#include <vector>

#include "ClansFixture.h"
#include "social/clans/ClanStatusPoller.h"
#include "social/clans/ClansService.h"

using namespace Quillory::Clans;
using Engine::Json;

namespace {

class ClanStatusPollerTest : public ClansFixture {
protected:
    ClanStatusPollerTest() { ClansService::Instance(); }
    ClanStatusPoller& poller = ClanStatusPoller::Instance();
};

TEST_F(ClanStatusPollerTest, TheSwitchOffCodesSetThePollingPeriod) {
    struct Case {
        const char* event;
        Json reply;
        float period;  // -1: no polling
        const char* shown;
    };
    // The periods fit the smaller of the two timeouts, with a missing one counted as 120: min(300,
    // 60) = 60, min(300, 120) = 120. Code 1720 gives 86400 although both timeouts are present.
    const std::vector<Case> cases{
        {"join_clan", Json{{"err_code", 2400}, {"clan_timeout", 300}, {"clan_war_timeout", 60}}, 60.0f, "key_0717"},
        {"get_clan_info", Json{{"err_code", 2400}, {"clan_timeout", 300}}, 120.0f, "key_0717"},
        {"get_possible_clans", Json{{"err_code", 2400}}, 120.0f, "key_0717"},
        {"leave_clan", Json{{"err_code", 1720}, {"clan_timeout", 30}, {"clan_war_timeout", 10}}, 86400.0f, "key_0716"},
        {"change_clan_role", Json{{"err_code", 1702}, {"clan_timeout", 30}}, -1.0f, nullptr},
        {"send_clan_message", Json{{"err_code", 2400}}, -1.0f, nullptr},  // not a checked message
    };
    for (const auto& c : cases) {
        // The cases share one poller, so the status set by the previous case has to be undone
        // first.
        poller.SetStatus(ClanStatus::None);
        shown.clear();
        Reply(c.event, c.reply, false);
        EXPECT_FLOAT_EQ(poller.UpdateInterval(), c.period) << c.reply.dump();
        EXPECT_EQ(poller.Status(), c.period < 0 ? ClanStatus::None : ClanStatus::AllNotAvailable);
        EXPECT_EQ(shown, c.shown ? std::vector<std::string>{c.shown} : std::vector<std::string>{});
    }
}

TEST_F(ClanStatusPollerTest, PollsWhenDueAndReadyAndStopsWhenAvailable) {
    int available = 0;
    int unavailable = 0;
    poller.Available.Add([&] { ++available; }).Detach();
    poller.UnavailableAfter.Add([&] { ++unavailable; }).Detach();
    Reply("get_full_clan", Json{{"err_code", 2400}, {"clan_war_timeout", 2}, {"clan_timeout", 5}}, false);
    EXPECT_EQ(unavailable, 1);
    seen->ready = false;
    tw.Step(60 * 3);  // due after 2 s, but the socket is down
    EXPECT_EQ(Sent("get_clan_status"), 0u);
    seen->ready = true;
    // One step is enough, because the overdue poll was held back, not rescheduled.
    tw.Step();
    ASSERT_EQ(Sent("get_clan_status"), 1u);
    EXPECT_EQ(Last("get_clan_status")["clan_id"], 0);
    // Still off: the reply's timeout (0: 120 s) becomes the period.
    Reply("get_clan_status", Json{{"clan_status", 0}});
    EXPECT_FLOAT_EQ(poller.UpdateInterval(), 120.0f);
    Reply("get_clan_status", Json{{"clan_status", 0}, {"clan_timeout", 1}});
    // At 60 steps a second, 61 steps just pass the new period of 1 s.
    tw.Step(61);
    EXPECT_EQ(Sent("get_clan_status"), 2u);
    Reply("get_clan_status", Json{{"err_code", 3}, {"clan_status", 1}});  // an error changes nothing
    EXPECT_EQ(poller.Status(), ClanStatus::AllNotAvailable);
    Reply("get_clan_status", Json{{"clan_status", 1}});
    EXPECT_EQ(poller.Status(), ClanStatus::Available);
    EXPECT_EQ(available, 1);
    // Five seconds at a period of 1 s would have sent more requests, so a count still at 2 means
    // polling has ended.
    tw.Step(60 * 5);
    EXPECT_EQ(Sent("get_clan_status"), 2u);
    EXPECT_EQ(poller.NextUpdateTime(), -1.0);
}

}  // namespace
