/*
 * Checks how whole slots travel between client and server: full synchronization, fetching a
 * player's slot ids and progress, creating slots and replacing the server's copy. The first
 * fixture hands parsed replies straight to the reply handlers and needs no connection. The second
 * builds on it, connects to a local development server as "p1", and can seed that server's slots,
 * script its next answers, silence an event or read back what the client sent. Outcomes are
 * observed through event counters, task states, slot data and hashes.
 */
#include <set>
#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "core/platform/VersionController.h"
#include "net/AuthorizationState.h"
#include "net/WebSocketManager.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/sync/CreateSlotsRequest.h"
#include "progress/sync/FullSlotSync.h"
#include "progress/sync/ProgressSyncSwitch.h"
#include "progress/sync/RemoteProgressInfo.h"
#include "progress/sync/SlotsSync.h"
#include "support/DevServer.h"

using Engine::Json;
using namespace Quillory;

namespace {

// The slot exchange without a server: replies are handed over directly.
class SlotExchangeTest : public ProgressFixture {
protected:
    // Clears the slots so that a test starts without earlier data, then subscribes the counters.
    // Detach gives up the subscription token, so the handlers stay connected after the statement;
    // they write to members of this fixture.
    void SetUp() override {
        ProgressFixture::SetUp();
        ProgressSlotRegistry::EnsureInitialized();
        ProgressSlotRegistry::ClearAllSlots();
        FullSlotSync::Loaded().Add([this] { ++loaded; }).Detach();
        FullSlotSync::LoadFailed().Add([this](ProgressVersionConflict c, int32_t code) { failures.push_back({c, code}); }).Detach();
    }
    // Serves as a fingerprint: an equal hash before and after a reply means that the currency data
    // was left alone.
    std::string CurrencyHash() { return ProgressSlotRegistry::CurrencySlot().Hash(); }

    // One entry is recorded for each LoadFailed event, so the list's size also shows how often a
    // failure was announced.
    struct Failure {
        ProgressVersionConflict conflict;
        int32_t code;
    };
    // Tests either reset this before a reply or compare it with a value taken just before the
    // request.
    int loaded = 0;
    std::vector<Failure> failures;
};

}  // namespace

TEST_F(SlotExchangeTest, FullSyncReplies) {
    struct Case {
        const char* reply;
        bool loaded;
        ProgressVersionConflict conflict;
        int32_t code;
        const char* details;  // LastErrorDetails after a failure
    };
    // An error code may be a number or a numeric text, so "1500" gives 1500, while "late" and a
    // reply that is a list both give kNotDeliveredCode. Unknown slots without a code of their own
    // give 1602. The row with 1504 and slots shows that a failed reply's slots are not applied.
    // The success row has null details because the loop never reads them.
    const Case cases[] = {
        {R"({"_unknown_slots":[42]})", false, ProgressVersionConflict::None, 1602, R"({"unknown_slots":[42]})"},
        {R"({"err_code":1504})", false, ProgressVersionConflict::ServerVersionIsGreater, 1504, "{}"},
        {R"({"err_code":"1500"})", false, ProgressVersionConflict::None, 1500, "{}"},
        // the reply's own code wins; the unknown slots are still recorded
        {R"({"err_code":1500,"_unknown_slots":"x"})", false, ProgressVersionConflict::None, 1500,
         R"({"unknown_slots":"x"})"},
        {R"({"err_code":"late"})", false, ProgressVersionConflict::None, FullSlotSync::kNotDeliveredCode, "{}"},
        {R"({"err_code":1504,"slots":{"3":{"1001":5}}})", false, ProgressVersionConflict::ServerVersionIsGreater,
         1504, "{}"},
        {"{}", true, ProgressVersionConflict::None, 0, nullptr},
        {"[]", false, ProgressVersionConflict::None, FullSlotSync::kNotDeliveredCode, "{}"},
    };
    // Leftover details are planted so that a failure must replace them. The second row checks the
    // same again: it expects "{}" right after a row that recorded slot 42.
    FullSlotSync::SetLastErrorDetails(Json{{"stale", 1}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        loaded = 0;
        failures.clear();
        const std::string before = CurrencyHash();
        const Json reply = Json::parse(c.reply);
        FullSlotSync::OnReply(&reply);
        EXPECT_EQ(loaded, c.loaded ? 1 : 0);
        EXPECT_EQ(CurrencyHash(), before);  // neither failures nor an empty reply touch a slot
        if (c.loaded) {
            EXPECT_TRUE(failures.empty());
            // Nothing below applies to a success: no failure was recorded and the details pointer
            // is null.
            continue;
        }
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_EQ(failures[0].conflict, c.conflict);
        EXPECT_EQ(failures[0].code, c.code);
        // Guards the dereference on the next line, which would be undefined on an empty optional.
        ASSERT_TRUE(FullSlotSync::LastErrorDetails().has_value());
        EXPECT_EQ(FullSlotSync::LastErrorDetails()->dump(), Json::parse(c.details).dump());
    }
}

TEST_F(SlotExchangeTest, FullSyncAppliesTheRegisteredSlotsOnly) {
    auto& currency = ProgressSlotRegistry::CurrencySlot();
    // Three kinds of key: "3" is the currency slot, "abc" is not a number, and "99" is a number
    // without a registered slot. The last two are skipped, and the reply still counts as loaded.
    const Json reply{{"slots", {{"3", {{"1001", 77}}}, {"abc", {{"x", 1}}}, {"99", {{"x", 1}}}}}};
    FullSlotSync::OnReply(&reply);
    EXPECT_EQ(loaded, 1);
    // The slot holds exactly what the reply carried.
    EXPECT_EQ(currency.Data(), Json({{"1001", 77}}));
    EXPECT_NE(prefs().GetStringOrEmpty("SlotData_" + currency.Name()), "");  // applied slots are saved
}

TEST_F(SlotExchangeTest, RequestsThatCannotBeSentEndAtOnce) {
    // No socket: nothing is sent, and no task is left waiting for a reply that cannot come.
    EXPECT_TRUE(RemoteProgressInfo::RequestSlotIds("p1").IsCanceled());
    EXPECT_TRUE(RemoteProgressInfo::RequestProgress("p1").IsCanceled());
    EXPECT_TRUE(RemoteProgressInfo::RequestProgress("p1", {1, 3}).IsCanceled());
    EXPECT_TRUE(CreateSlotsRequest::Send(ProgressSlotRegistry::AllSlotData()).IsCanceled());
    // This request returns no task that could be cancelled, so its failure arrives through the
    // LoadFailed event instead.
    FullSlotSync::Request({"1", "3"});
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].code, FullSlotSync::kNotDeliveredCode);

    // The replace upload fails once its slot-id query is cancelled.
    auto upload = SlotsSync::Instance().Upload();
    // The upload waits for its slot-id query, so the world is stepped once to let it go on after
    // the cancellation.
    tw.Step();
    ASSERT_TRUE(upload.IsCompletedSuccessfully());
    // A failed upload ends normally with false as its result; it is neither cancelled nor faulted.
    EXPECT_FALSE(upload.Result());
    EXPECT_FALSE(SlotsSync::Instance().IsUploading());
}

TEST_F(SlotExchangeTest, ProgressReplyFillsTheCacheAndAnnouncesEvenWithoutAFetch) {
    int received = 0;
    RemoteProgressInfo::ProgressReceived().Add([&] { ++received; }).Detach();
    // The player comes from the request, not from the reply. The ids differ on purpose, 5 here
    // against 99 in the reply, and the cache is filled all the same.
    const auto request = std::make_shared<Json>(Json{{"player_id", "p9"}, {"req_id", 5}});
    const Json reply{{"req_id", 99}, {"slots", {{"1", {{"n", "Zed"}}}}}};
    RemoteProgressInfo::OnProgressReply(&reply, request);
    EXPECT_EQ(received, 1);
    EXPECT_EQ(RemoteProgressInfo::ProgressByPlayer().at("p9"), reply["slots"]);

    // a reply whose "slots" is not a dictionary counts as empty; a request without a player fills nothing
    const Json odd{{"req_id", 7}, {"slots", Json::array({1})}};
    RemoteProgressInfo::OnProgressReply(&odd, request);
    // The earlier entry is replaced, not merged: "Zed" is gone.
    EXPECT_EQ(RemoteProgressInfo::ProgressByPlayer().at("p9"), Json::object());
    RemoteProgressInfo::OnProgressReply(&reply, std::make_shared<Json>(Json::object()));
    EXPECT_EQ(RemoteProgressInfo::ProgressByPlayer().size(), 1u);
    // All three replies were announced, including the malformed one and the one without a player.
    EXPECT_EQ(received, 3);
}

TEST_F(SlotExchangeTest, ReplaceReplies) {
    struct Case {
        const char* reply;
        bool synchronized;
        bool restart;
    };
    // A missing code and 0 both mean accepted. Any other code in the table is a refusal, a text
    // that is no number included, and only 1606 also asks for a restart.
    const Case cases[] = {
        {"{}", true, false},
        {R"({"err_code":0})", true, false},
        {R"({"err_code":1500})", false, false},
        {R"({"err_code":"x"})", false, false},
        {R"({"err_code":1606})", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        // Each case gets a new world and a new setup, so log lines, restarts and subscriptions of
        // one case cannot satisfy the checks of the next. The Synchronized handler has to be added
        // after that setup.
        Testing::TestWorld world;
        restarts.clear();
        ProgressFixture::SetUp();
        int synchronizedCount = 0;
        SlotsSync::Instance().Synchronized.Add([&] { ++synchronizedCount; }).Detach();
        // Switched off first, so that finding it on afterwards can only come from the accepted
        // reply.
        ProgressSyncManager::SetSendingAllowed(false);
        const Json reply = Json::parse(c.reply);
        SlotsSync::Instance().OnReply(&reply);
        EXPECT_EQ(synchronizedCount, c.synchronized ? 1 : 0);
        EXPECT_EQ(ProgressSyncManager::SendingAllowed(), c.synchronized);
        // Must stop on a wrong count, because restarts[0] is read below.
        ASSERT_EQ(restarts.size(), c.restart ? 1u : 0u);
        if (c.restart) {
            EXPECT_TRUE(restarts[0].resetAuthorization);
            EXPECT_TRUE(restarts[0].autoSignIn);
        }
        // The log line must appear for every refusal, 1606 included, and must be absent after an
        // accepted reply.
        EXPECT_EQ(world.HasLineContaining("[SlotsSync] replace_progress failed"), !c.synchronized);
    }
}

TEST_F(SlotExchangeTest, AcceptedReplaceFlushesTheHeldCommands) {
    // With the switch forced off, the command sent next is held back instead of becoming pending.
    ProgressSyncSwitch::ForceOff();
    ProgressSyncManager::Instance().SendCommand(Json{{"e", "x"}}, ProgressCommand::AnalyticsProgress, {});
    ASSERT_EQ(ProgressSyncManager::Instance().HeldCommands().size(), 1u);
    const Json on{{"enabled", 1}};
    // The switch has to be on again before the replace reply arrives; the held command can then
    // move on.
    ProgressSyncSwitch::OnStatusReply(&on);
    const Json reply = Json::object();
    SlotsSync::Instance().OnReply(&reply);
    EXPECT_TRUE(ProgressSyncManager::Instance().HeldCommands().empty());
    // The one held command is now the one pending command. It stays pending because no server is
    // there to confirm it.
    EXPECT_EQ(ProgressSyncManager::Instance().PendingCommands().size(), 1u);
}

namespace {

// The slot exchange against the local game server, signed in as "p1".
class SlotExchangeServerTest : public SlotExchangeTest {
protected:
    // The base setup comes first, since the registry and the event counters must be ready before
    // the connection can bring any reply. The server's slots are not seeded here; tests that need
    // some set them on their own.
    void SetUp() override {
        SlotExchangeTest::SetUp();
        ASSERT_TRUE(server.Running());
        socket = &WebSocketManager::EnsureInstance();
        socket->SetUrl(server.Url() + "/?player_id=p1");
        socket->Connect();
        ASSERT_TRUE(Until([&] { return socket->IsOpen(); }));
        // The manager must exist before authorization is entered, because the wait below reads the
        // command index from it.
        ProgressSyncManager::Instance();
        AuthorizationState::Current().EnterAuthorized();
        ASSERT_TRUE(Until([&] { return ProgressSyncManager::Instance().LastCommandIndex().has_value(); }));
    }
    bool Until(const std::function<bool()>& pred) { return Testing::StepRealtimeUntil(tw, pred); }
    template <class T>
    bool Done(const Engine::Task<T>& task) {
        return Until([&] { return task.IsCompleted(); });
    }
    // The server's copy of a player's slots and record.
    Json Stored(const std::string& player = "p1") {
        // WaitReport may hand back an older "slots" report, so a report that was added after this
        // count is preferred and the waited one is only the fallback. The whole report is
        // returned; callers pick "slots" out of it.
        const size_t before = server.Reports("slots").size();
        EXPECT_TRUE(server.Command(Json{{"cmd", "slots_get"}, {"player", player}}));
        auto r = server.WaitReport([&](const Json& j) { return j["type"] == "slots"; });
        const auto all = server.Reports("slots");
        return all.size() > before ? all.back() : (r ? *r : Json());
    }
    // Every report the server made so far has been read once a command is answered.
    std::vector<Json> Sent(const std::string& event) {
        EXPECT_TRUE(server.Command(Json{{"cmd", "report"}, {"on", true}}));
        return server.Events(event);
    }
    // Has to run before the request it answers. By default the scripted data serves a single
    // request. A failed ASSERT leaves only this helper, not the test that called it.
    void Script(const std::string& event, const Json& data, int times = 1) {
        ASSERT_TRUE(server.Command(Json{{"cmd", "slots_reply"}, {"event", event}, {"data", data}, {"times", times}}));
    }

    // No sign-in here: the connection is the player its handshake names, a fallback for tests only.
    Testing::DevServer server{std::vector<std::string>{"--handshake-player"}};
    // Points to the shared instance taken in SetUp; the fixture does not own it.
    WebSocketManager* socket = nullptr;
};

}  // namespace

TEST_F(SlotExchangeServerTest, SlotIdsCreateAndFetch) {
    // The server starts with slot 1 alone, filled with a value that can be recognized later.
    ASSERT_TRUE(server.Command(Json{{"cmd", "slots_set"}, {"player", "p1"}, {"slots", {{"1", {{"n", "Ann"}}}}}}));
    auto ids = RemoteProgressInfo::RequestSlotIds("p1");
    ASSERT_TRUE(Done(ids));
    EXPECT_EQ(ids.Result(), (std::set<std::string>{"1"}));

    // the slots the server lacks are created, the held one is kept
    std::set<int32_t> missing;
    for (const auto& text : ProgressSlotRegistry::SlotIdTexts()) {
        // Ids arrive as texts but DefaultSlotData takes numbers, hence the conversion.
        if (!ids.Result().count(text)) missing.insert(std::stoi(text));
    }
    auto created = CreateSlotsRequest::Send(ProgressSlotRegistry::DefaultSlotData(missing));
    ASSERT_TRUE(Done(created));
    EXPECT_EQ(created.Result(), 0);
    const Json stored = Stored()["slots"];
    // One slot was held and the rest were created, which together make up the registered set.
    EXPECT_EQ(stored.size(), ProgressSlotRegistry::Slots().size());
    EXPECT_EQ(stored["1"], Json({{"n", "Ann"}}));
    // The setup cleared the slots, so the client's currency data is still the default that was
    // sent.
    EXPECT_EQ(stored["3"], ProgressSlotRegistry::CurrencySlot().Data());
    EXPECT_FALSE(stored.contains("version_slot"));

    // fetches: all slots, a chosen few, and a player without slots
    auto all = RemoteProgressInfo::RequestProgress("p1");
    // Slot 99 is not held by the server. It is simply left out of the answer, and the fetch still
    // succeeds.
    auto few = RemoteProgressInfo::RequestProgress("p1", {1, 99});
    auto none = RemoteProgressInfo::RequestProgress("nobody");
    // The three fetches are open at the same time, and each must receive its own answer.
    ASSERT_TRUE(Done(all) && Done(few) && Done(none));
    EXPECT_EQ(all.Result().size(), stored.size());
    EXPECT_EQ(few.Result(), Json({{"1", {{"n", "Ann"}}}}));
    EXPECT_EQ(none.Result(), Json::object());
    // The cache keeps only the latest reply for a player: the short fetch came after the full one
    // and replaced it.
    EXPECT_EQ(RemoteProgressInfo::ProgressByPlayer().at("p1"), few.Result());
    const auto fetches = Sent("get_progress");
    ASSERT_EQ(fetches.size(), 3u);
    EXPECT_EQ(fetches[1]["data"]["slots"], Json::array({1, 99}));
}

TEST_F(SlotExchangeServerTest, ScriptedReplies) {
    // two slot-id queries before the reply: the first is replaced and never completes
    ASSERT_TRUE(server.Command(Json{{"cmd", "slots_silent"}, {"event", "get_progress_slots"}, {"on", true}}));
    auto first = RemoteProgressInfo::RequestSlotIds("p1");
    // Waits until the server has received the first query while still silent. Lifting the silence
    // earlier could let that query be answered and use up the scripted reply.
    ASSERT_TRUE(server.WaitEvents("get_progress_slots", 1));
    ASSERT_TRUE(server.Command(Json{{"cmd", "slots_silent"}, {"event", "get_progress_slots"}, {"on", false}}));
    Script("get_progress_slots", Json{{"slots", {3, "7"}}});
    auto second = RemoteProgressInfo::RequestSlotIds("p1");
    ASSERT_TRUE(Done(second));
    // Number 3 and text "7" both end up as texts in the set.
    EXPECT_EQ(second.Result(), (std::set<std::string>{"3", "7"}));
    EXPECT_FALSE(first.IsCompleted());

    // a "slots" that is not a list gives an empty set and an error
    Script("get_progress_slots", Json{{"slots", "3"}});
    // The scripted "slots" is the bare text "3", which is not taken as a list with one id.
    auto odd = RemoteProgressInfo::RequestSlotIds("p1");
    ASSERT_TRUE(Done(odd));
    EXPECT_TRUE(odd.Result().empty());
    EXPECT_TRUE(tw.HasLineContaining("\"slots\" is not a list"));

    // a fetch answered without "slots" completes with an empty dictionary and announces
    int received = 0;
    RemoteProgressInfo::ProgressReceived().Add([&] { ++received; }).Detach();
    Script("get_progress", Json::object());
    auto fetched = RemoteProgressInfo::RequestProgress("p1");
    ASSERT_TRUE(Done(fetched));
    EXPECT_EQ(fetched.Result(), Json::object());
    EXPECT_EQ(received, 1);

    // create codes: numbers, numeric texts, and a text that is no number counts as a failure
    struct Case {
        Json reply;
        int32_t result;
    };
    // A missing code counts as 0, spaces around a number are ignored so that " 12 " gives 12, and
    // "bad" gives kMalformedCode.
    const Case cases[] = {{Json::object(), 0},
                          {Json{{"err_code", 0}}, 0},
                          {Json{{"err_code", 1503}}, 1503},
                          {Json{{"err_code", " 12 "}}, 12},
                          {Json{{"err_code", "bad"}}, CreateSlotsRequest::kMalformedCode}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.dump());
        Script("create_slots", c.reply);
        // The answer is scripted, so what is sent has no influence on the result.
        auto task = CreateSlotsRequest::Send(Json{{"version_slot", "1"}});
        ASSERT_TRUE(Done(task));
        EXPECT_EQ(task.Result(), c.result);
    }
}

TEST_F(SlotExchangeServerTest, LeavingTheAuthorisedStateCancelsFetches) {
    // Silence keeps the fetch open, so that there is something to cancel.
    ASSERT_TRUE(server.Command(Json{{"cmd", "slots_silent"}, {"event", "get_progress"}, {"on", true}}));
    auto fetch = RemoteProgressInfo::RequestProgress("p1");
    ASSERT_TRUE(server.WaitEvents("get_progress", 1));
    EXPECT_FALSE(fetch.IsCompleted());
    AuthorizationState::Current().Leave();
    // Checked without a step in between: the cancellation has to happen within Leave itself.
    EXPECT_TRUE(fetch.IsCanceled());
}

TEST_F(SlotExchangeServerTest, FullSynchronisation) {
    auto& currency = ProgressSlotRegistry::CurrencySlot();
    ASSERT_TRUE(server.Command(Json{{"cmd", "slots_set"}, {"player", "p1"}, {"slots", {{"3", {{"1001", 42}}}}}}));
    // Taken before the request because the client sends the hash of the data it holds at that
    // moment; once the 42 is applied the slot's hash belongs to other data.
    const std::string hash = currency.Hash();
    int before = loaded;
    FullSlotSync::Request({"3"});
    ASSERT_TRUE(Until([&] { return loaded > before; }));
    EXPECT_EQ(currency.Data(), Json({{"1001", 42}}));
    // (the server's report lists number keys first)
    const auto requests = Sent("sync_full");
    ASSERT_EQ(requests.size(), 1u);
    // Converted to plain nlohmann::json, which sorts its keys, so that the comparison does not
    // depend on their order.
    const nlohmann::json sent = requests.back()["data"]["slots"];
    EXPECT_EQ(sent, nlohmann::json({{"version_slot", Core::VersionController::AppVersion}, {"3", hash}}));

    // an empty set still sends the version entry; a slot the server lacks is an unknown slot
    before = loaded;
    FullSlotSync::Request({});
    ASSERT_TRUE(Until([&] { return loaded > before; }));
    ASSERT_EQ(Sent("sync_full").size(), 2u);
    EXPECT_EQ(Sent("sync_full").back()["data"]["slots"].size(), 1u);
    // The server holds only slot 3. Asking for 5 as well makes the whole request fail, and the
    // missing id is reported as the number 5, not as a text.
    FullSlotSync::Request({"3", "5"});
    ASSERT_TRUE(Until([&] { return !failures.empty(); }));
    EXPECT_EQ(failures[0].code, FullSlotSync::kUnknownSlotsCode);
    EXPECT_EQ(*FullSlotSync::LastErrorDetails(), Json({{"unknown_slots", {5}}}));

    // every error-detail form the server may answer with
    struct Case {
        Json reply;
        ProgressVersionConflict conflict;
        int32_t code;
        Json details;
    };
    // The last row shows that unknown slots are passed on in the form they came in, here a list
    // with one object instead of numbers.
    const Case cases[] = {
        {Json{{"err_code", 1504}}, ProgressVersionConflict::ServerVersionIsGreater, 1504, Json::object()},
        {Json{{"err_code", 1500}}, ProgressVersionConflict::None, 1500, Json::object()},
        {Json{{"_unknown_slots", {{{"id", 9}}}}}, ProgressVersionConflict::None, 1602,
         Json{{"unknown_slots", {{{"id", 9}}}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply.dump());
        // Without this the wait below would end at once on the previous case's failure.
        failures.clear();
        Script("sync_full", c.reply);
        FullSlotSync::Request({"3"});
        ASSERT_TRUE(Until([&] { return !failures.empty(); }));
        EXPECT_EQ(failures[0].conflict, c.conflict);
        EXPECT_EQ(failures[0].code, c.code);
        EXPECT_EQ(*FullSlotSync::LastErrorDetails(), c.details);
        // Each of these failures must leave the 42 from the first synchronization in place.
        EXPECT_EQ(currency.Data(), Json({{"1001", 42}}));
    }
}

TEST_F(SlotExchangeServerTest, ReplaceUploadsEverySlotWithItsHash) {
    auto& currency = ProgressSlotRegistry::CurrencySlot();
    // Gives the client's currency a recognizable value, so a later change by PrepareData can be
    // noticed.
    ProgressSlotRegistry::ApplyServerSlots(Json{{"3", {{"1001", 5}}}});
    ProgressSyncManager::Instance().SetLastCommandIndex("0badc0de");
    struct Case {
        bool serverHoldsCurrency;
        Json currencyAfter;  // PrepareData runs only for the slots the server lacks
    };
    // In the first round the server holds every slot and the currency stays at 5. In the second it
    // lacks the currency slot, so that slot is prepared again; the null entry means only that the
    // data must then differ from 5.
    const Case cases[] = {{true, Json{{"1001", 5}}}, {false, Json()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.serverHoldsCurrency);
        Json held = Json::object();
        for (const auto& slot : ProgressSlotRegistry::Slots()) {
            if (c.serverHoldsCurrency || slot->SlotId() != ProgressSlotId::Currency)
                held[SlotIdText(slot->SlotId())] = Json::object();
        }
        ASSERT_TRUE(server.Command(Json{{"cmd", "slots_set"}, {"player", "p1"}, {"slots", held}}));
        int synchronizedCount = 0;
        // The token is kept and disconnected in each round because the handler refers to a counter
        // that lives only for that round.
        auto token = SlotsSync::Instance().Synchronized.Add([&] { ++synchronizedCount; });
        auto upload = SlotsSync::Instance().Upload();
        ASSERT_TRUE(Done(upload));
        token.Disconnect();
        EXPECT_TRUE(upload.Result());
        EXPECT_EQ(synchronizedCount, 1);
        EXPECT_TRUE(ProgressSyncManager::SendingAllowed());
        if (!c.currencyAfter.is_null()) EXPECT_EQ(currency.Data(), c.currencyAfter);
        else EXPECT_NE(currency.Data(), Json({{"1001", 5}}));

        const auto uploads = Sent("replace_progress");
        // Sent events add up over the rounds: one upload after the first, two after the second.
        ASSERT_EQ(uploads.size(), c.serverHoldsCurrency ? 1u : 2u);
        const Json sent = uploads.back()["data"];
        EXPECT_EQ(sent["index"], "0badc0de");
        ASSERT_EQ(sent["slots"].size(), ProgressSlotRegistry::Slots().size());
        for (const auto& slot : ProgressSlotRegistry::Slots()) {
            const Json& entry = sent["slots"][SlotIdText(slot->SlotId())];
            // Data and hash are compared with the slot as it is after the upload, so any
            // preparation must have happened before the message was built.
            EXPECT_EQ(entry["d"], slot->Data());
            EXPECT_EQ(entry["h"], slot->Hash());
        }
        EXPECT_EQ(Stored()["slots"]["3"], currency.Data());
    }
    // a second upload while one runs is the same upload: one request, one reply
    const size_t sentBefore = Sent("replace_progress").size();
    auto a = SlotsSync::Instance().Upload();
    // The flag must be set as soon as Upload returns, since it is what the second call meets.
    EXPECT_TRUE(SlotsSync::Instance().IsUploading());
    auto b = SlotsSync::Instance().Upload();
    ASSERT_TRUE(Done(a) && Done(b));
    EXPECT_EQ(Sent("replace_progress").size(), sentBefore + 1);
}

TEST_F(SlotExchangeServerTest, RefusedReplaceDoesNotSynchronise) {
    int synchronizedCount = 0;
    SlotsSync::Instance().Synchronized.Add([&] { ++synchronizedCount; }).Detach();
    // Starts switched off so that the check at the end shows that no refusal turned sending back
    // on.
    ProgressSyncManager::SetSendingAllowed(false);
    for (int32_t code : {1500, 1606}) {
        SCOPED_TRACE(code);
        Script("replace_progress", Json{{"err_code", code}});
        auto upload = SlotsSync::Instance().Upload();
        ASSERT_TRUE(Done(upload));
        EXPECT_FALSE(upload.Result());
    }
    EXPECT_EQ(synchronizedCount, 0);
    EXPECT_FALSE(ProgressSyncManager::SendingAllowed());
    ASSERT_EQ(restarts.size(), 1u);  // 1606 only
}

TEST_F(SlotExchangeServerTest, ServerAskingForReplaceAfterSignInUploads) {
    synchronized = true;
    // Created before the status changes, so that it is there when the server asks for a replace.
    SlotsSync::Instance();
    // the answer to the sign-in's own status request first
    ASSERT_TRUE(Until([] { return ProgressSyncSwitch::Status().has_value(); }));
    // Status 2 asks the client to upload its slots, whereas the 1 used in an earlier test only
    // switches the exchange on. The client learns of it through the status request that follows.
    ASSERT_TRUE(server.Command(Json{{"cmd", "progress_status"}, {"enabled", 2}}));
    ProgressSyncSwitch::RequestStatus();
    ASSERT_TRUE(Until([&] { return server.CountEvents("replace_progress") == 1; }));
    // The server sees the event before the client has its answer, so the end of the upload is
    // awaited before SendingAllowed is read.
    ASSERT_TRUE(Until([&] { return !SlotsSync::Instance().IsUploading(); }));
    EXPECT_TRUE(ProgressSyncManager::SendingAllowed());
}
