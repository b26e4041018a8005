/*
 * Drives the progress sync manager through its public calls and checks what it queues, stores and
 * sends. One fixture hands replies to the manager directly; the other derives from it and talks to
 * a local game server over a web socket. A command takes an index, then waits in a pending list
 * mirrored in the preferences until a reply confirms or rejects it; commands sent inside a batch
 * travel together as one snapshot with id 63. Expected indices are computed from a running
 * counter, so adding or removing a send in a test shifts the numbers expected after it.
 */
#include <filesystem>

#include "ProgressFixture.h"
#include "core/settings/Defs.h"
#include "net/AuthorizationState.h"
#include "net/WebSocketManager.h"
#include "platform/crypto/Crc32.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progress/slots/ProgressSlotRegistry.h"
#include "progress/slots/base/SlotHasher.h"
#include "progress/sync/ProgressSyncSwitch.h"
#include "support/DevServer.h"

using Engine::Json;
using namespace Quillory;

namespace {

// Zero-padded to eight hex digits so that small checksums keep the same width as the manager's
// indices; the ninth byte of the buffer holds the terminator.
std::string Crc(const std::string& text) {
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08x", Crypto::Crc32::Compute(text));
    return hex;
}

// The manager without a server: replies are handed to it directly.
class SyncManagerTest : public ProgressFixture {
protected:
    // Fetched again on each call rather than kept in the fixture, because several tests build a
    // new world and run SetUp a second time.
    ProgressSyncManager& M() { return ProgressSyncManager::Instance(); }
    Slot& Currency() { return ProgressSlotRegistry::CurrencySlot(); }
    // A zero code leaves err_code out altogether, which is how a confirmation looks; ci is added
    // only when an inner command is named.
    Json Reply(uint32_t code, const std::string& i, const std::string& ci = "") {
        Json r{{"i", i}};
        if (code) r["err_code"] = code;
        if (!ci.empty()) r["ci"] = ci;
        return r;
    }
    // Reads the list back from the preferences, not from the manager's memory, so a test can tell
    // whether a change was really written.
    Json StoredPending() { return Json::parse(prefs().GetStringOrEmpty("PrUpCmKey-commands-cache-p1")); }
};

// The manager against the local game server.
class SyncManagerServerTest : public SyncManagerTest {
protected:
    // The order matters: the base fixture first, then an open socket, then the sign-in. The test
    // body starts once the server has answered with its last command index, so commands sent from
    // there on have a starting point.
    void SetUp() override {
        SyncManagerTest::SetUp();
        ASSERT_TRUE(server.Running());
        socket = &WebSocketManager::EnsureInstance();
        socket->SetUrl(server.Url());
        socket->Connect();
        ASSERT_TRUE(Testing::StepRealtimeUntil(tw, [&] { return socket->IsOpen(); }));
        // Makes sure the manager exists before the sign-in on the next line, which it has to react
        // to.
        M();
        AuthorizationState::Current().EnterAuthorized();
        ASSERT_TRUE(Testing::StepRealtimeUntil(tw, [&] { return M().LastCommandIndex().has_value(); }));
    }
    bool Until(const std::function<bool()>& pred) { return Testing::StepRealtimeUntil(tw, pred); }

    // No sign-in here: the connection is the player its handshake names, a fallback for tests only.
    Testing::DevServer server{std::vector<std::string>{"--handshake-player"}};
    // Not owned here; it points at the shared socket manager and is set in SetUp.
    WebSocketManager* socket = nullptr;
};

}  // namespace

// The counter is raised before use and the stored number is the last one taken: the first index
// hashes the suffix followed by 1, and after two calls the store holds 2.
TEST_F(SyncManagerTest, IndicesAreTheChecksumOfSuffixAndCounter) {
    EXPECT_EQ(M().NextIndex(), Crc("device-abc1"));
    EXPECT_EQ(M().NextIndex(), Crc("device-abc2"));
    EXPECT_EQ(prefs().GetInt32OrDefault("curComIndxKey", 0), 2);
    EXPECT_EQ(prefs().GetStringOrEmpty("sufComIndxKey"), "device-abc");
    EXPECT_EQ(Crc("device-abc1").size(), 8u);
}

TEST_F(SyncManagerTest, LoneCommandGoesToThePendingListAndStore) {
    // Gives slot 3 known contents, so its hash can be predicted: the key 10 followed directly by
    // the value 50 makes the hashed text "1050".
    ProgressSlotRegistry::ApplyServerSlots(Json{{"3", {{"10", 50}}}});
    M().QueueCommand(Json{{"a", 1}}, ProgressCommand::AddCurrency, &Currency());
    ASSERT_EQ(M().PendingCommands().size(), 1u);
    const Json& m = *M().PendingCommands()[0].message;
    EXPECT_EQ(m.dump(), Json({{"id", 10}, {"i", Crc("device-abc1")}, {"p", {{"a", 1}}},
                              {"h", {{"3", SlotHasher::Hash("1050")}}}, {"v", "1.0.7"}, {"new_err", 1}})
                            .dump());
    // A stored entry keeps the index under "i" and the message under "d".
    const Json stored = StoredPending();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]["i"], Crc("device-abc1"));
    EXPECT_FALSE(stored[0]["d"].contains("new_err"));  // stored before it was emitted

    // With no slots passed, "h" is still present as an empty object, while "s" is left out because
    // no full slot configuration applies.
    M().SendCommand(Json::object(), ProgressCommand::EmptyCommand, {});
    EXPECT_EQ((*M().PendingCommands()[1].message)["h"], Json::object());
    EXPECT_FALSE(M().PendingCommands()[1].message->contains("s"));
}

// Walks the checks in turn. Offline mode drops the command silently, unfinished initialisation
// drops it with an error line, and a switched-off sync holds or discards it depending on the
// command.
TEST_F(SyncManagerTest, SendChecksInOrder) {
    Core::Defs::SetIsOfflineMode(true);
    M().SendEmptyCommand();
    Core::Defs::SetIsOfflineMode(false);
    EXPECT_TRUE(M().PendingCommands().empty());
    EXPECT_FALSE(tw.HasLineContaining("ERROR!"));

    synchronized = false;
    M().SendEmptyCommand();
    EXPECT_TRUE(tw.HasLine("ERROR! Команда с индексом 106 вызвалась до завершения инициализации прогресса!!"));
    synchronized = true;

    ProgressSyncSwitch::ForceOff();
    // With sync off, the analytics command is held for later, while the currency command after it
    // ends up in neither list.
    M().SendCommand(Json{{"e", "x"}}, ProgressCommand::AnalyticsProgress, {});
    M().SendCommand(Json::object(), ProgressCommand::AddCurrency, {});
    EXPECT_TRUE(M().PendingCommands().empty());
    EXPECT_EQ(M().HeldCommands().size(), 1u);
    // Four sends came before this: offline, unsynchronised, analytics and currency. The last valid
    // index therefore stands at counter 4, although nothing reached the pending list.
    EXPECT_EQ(M().GetLastValidIndex("p1"), Crc("device-abc4"));  // every call takes an index
    EXPECT_EQ(Json::parse(prefs().GetStringOrEmpty("NotSlotCommandsStorageKey-commands-cache-p1")).size(), 1u);

    // the next full synchronisation sends the held command in one snapshot
    const Json on{{"enabled", 1}};
    ProgressSyncSwitch::OnStatusReply(&on);
    M().FlushHeldCommands();
    ASSERT_EQ(M().PendingCommands().size(), 1u);
    const Json& snap = *M().PendingCommands()[0].message;
    // Even a single held command is wrapped in a snapshot. It was sent outside a batch, so its "u"
    // list holds just 0.
    EXPECT_EQ(snap["id"], 63);
    ASSERT_EQ(snap["p"]["c"].size(), 1u);
    EXPECT_EQ(snap["p"]["c"][0]["id"], 777);
    EXPECT_EQ(snap["p"]["c"][0]["u"], Json::array({0}));
    EXPECT_TRUE(M().HeldCommands().empty());
}

TEST_F(SyncManagerTest, BatchesNestAndSendOneSnapshot) {
    M().BeginChanges(ProgressOperation::OpenChest);
    M().SendCommand(Json{{"n", 1}}, ProgressCommand::AddCurrency, {&Currency()});
    M().BeginChanges(ProgressOperation::LevelUp);
    M().SendCommand(Json{{"n", 2}}, ProgressCommand::SpendCurrency, {});
    // Closes the inner level only; the outer batch is still open, so nothing may be queued yet.
    M().EndChanges();
    EXPECT_TRUE(M().PendingCommands().empty());
    EXPECT_TRUE(M().IsInBatch());
    M().EndChanges();
    ASSERT_EQ(M().PendingCommands().size(), 1u);
    const Json& snap = *M().PendingCommands()[0].message;
    // The two inner commands took counters 1 and 2 when they were sent; the snapshot takes its
    // own, 3, when the outermost batch closes.
    EXPECT_EQ(M().PendingCommands()[0].index, Crc("device-abc3"));
    EXPECT_EQ(snap["i"], Crc("device-abc3"));
    EXPECT_FALSE(snap.contains("h"));
    ASSERT_EQ(snap["p"]["c"].size(), 2u);
    EXPECT_EQ(snap["p"]["c"][0]["ci"], Crc("device-abc1"));
    EXPECT_EQ(snap["p"]["c"][0]["u"], Json::array({2}));
    EXPECT_EQ(snap["p"]["c"][1]["ci"], Crc("device-abc2"));
    // "u" lists the operations open when the command was sent, outermost first: [2] before the
    // inner batch began, [2, 4] inside it.
    EXPECT_EQ(snap["p"]["c"][1]["u"], Json::array({2, 4}));
    EXPECT_FALSE(M().IsInBatch());

    // a batch that collected nothing sends nothing; an unmatched end is reported
    M().BeginChanges(ProgressOperation::Test);
    M().EndChanges();
    // No batch is open any more, so this end is logged and leaves the pending list at its single
    // snapshot.
    M().EndChanges();
    EXPECT_EQ(M().PendingCommands().size(), 1u);
    EXPECT_TRUE(tw.HasLineContaining("[Snapshots] Actual types Count == 0 (possible call End without call Start first)"));
}

// The batch must be opened from within a frame, hence the enqueued callback. It survives the end
// of that frame and is sent at the end of the following one, with a warning in the log.
TEST_F(SyncManagerTest, ABatchLeftOpenIsFlushedAtTheEndOfTheNextFrame) {
    Core::CoroutineRunner::EnqueueNextFrame([this] {
        M().BeginChanges(ProgressOperation::Test);
        M().SendCommand(Json{{"n", 1}}, ProgressCommand::AddCurrency, {});
    });
    tw.Step();  // opened in this frame: kept open at its end
    EXPECT_TRUE(M().IsInBatch());
    EXPECT_TRUE(M().PendingCommands().empty());
    tw.Step();
    ASSERT_EQ(M().PendingCommands().size(), 1u);
    EXPECT_FALSE(M().IsInBatch());
    EXPECT_TRUE(tw.HasLineContaining("[Snapshots] Last Snapshot not sended (possible not called End in frame when called Start)"));
}

TEST_F(SyncManagerTest, ReplyCodes) {
    struct Case {
        uint32_t code;
        bool restart, resetAuthorization, syncOff, updateFailed, callbacksKept;
    };
    // Codes 1402 and 1604 restart the session and reset the authorisation, 1603 switches sync off
    // without a restart, and 1500 restarts with the authorisation kept and also raises
    // UpdateFailed.
    const Case cases[] = {
        {1402, true, true, false, false, false},
        {1604, true, true, false, false, true},
        {1603, false, false, true, false, true},
        {1500, true, false, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // The test framework runs SetUp once per test, so each case builds its own world and calls
        // it by hand to start with a fresh manager and counter.
        Testing::TestWorld world;
        SetUp();
        int failed = 0, rejected = 0, failRuns = 0, successRuns = 0;
        M().UpdateFailed.Add([&] { ++failed; }).Detach();
        M().UpdateRejected.Add([&] { ++rejected; }).Detach();
        // A lone command is queued ahead of the snapshot to show that rejecting the snapshot also
        // clears the earlier entry that had no reply yet.
        M().SendEmptyCommand();
        M().BeginChanges(ProgressOperation::Test);
        // Registered for failure with this case's code, so it must run once; the success callback
        // next to it must stay silent.
        M().AddCallback([&] { ++failRuns; }, ProgressSyncManager::SnapshotResult::Fail, c.code);
        M().AddCallback([&] { ++successRuns; }, ProgressSyncManager::SnapshotResult::Success);
        M().SendEmptyCommand();
        M().EndChanges();
        ASSERT_EQ(M().PendingCommands().size(), 2u);
        const std::string snapshot = M().PendingCommands()[1].index;
        const Json reply = Reply(c.code, snapshot);
        M().OnUpdateProgressReply(&reply, nullptr);
        EXPECT_EQ(failRuns, 1);
        EXPECT_EQ(successRuns, 0);
        EXPECT_TRUE(M().PendingCommands().empty());
        // The stored list is rewritten as an empty array, so a later start does not bring the
        // rejected commands back.
        EXPECT_EQ(StoredPending(), Json::array());
        EXPECT_EQ(M().GetLastValidIndex("p1"), "");
        EXPECT_EQ(restarts.size(), c.restart ? 1u : 0u);
        if (c.restart) {
            EXPECT_EQ(restarts[0].resetAuthorization, c.resetAuthorization);
            EXPECT_TRUE(restarts[0].autoSignIn);
        }
        EXPECT_EQ(ProgressSyncSwitch::SyncOff().value_or(false), c.syncOff);
        EXPECT_EQ(failed, c.updateFailed ? 1 : 0);
        EXPECT_EQ(rejected, 1);
        // The list belongs to the fixture and outlives the case's world; clearing it lets the next
        // case count its restarts from zero.
        restarts.clear();
    }
}

TEST_F(SyncManagerTest, ConfirmationRemovesTheEntryAndMovesTheLastValidIndex) {
    M().SendEmptyCommand();
    M().SendEmptyCommand();
    const std::string first = M().PendingCommands()[0].index;
    const Json ok = Reply(0, first);
    M().OnUpdateProgressReply(&ok, nullptr);
    ASSERT_EQ(M().PendingCommands().size(), 1u);
    EXPECT_EQ(M().GetLastValidIndex("p1"), first);
    EXPECT_EQ(prefs().GetStringOrEmpty("lvIndxKey-p1"), first);
    // An index that matches no pending entry removes nothing, yet it still becomes the last valid
    // index.
    const Json unknown = Reply(0, "deadbeef");
    M().OnUpdateProgressReply(&unknown, nullptr);
    EXPECT_EQ(M().PendingCommands().size(), 1u);
    EXPECT_EQ(M().GetLastValidIndex("p1"), "deadbeef");
}

// An index found in the pending list removes entries up to and including it. One that is absent
// but equals the last valid index keeps the whole list, and an unknown one empties it.
TEST_F(SyncManagerTest, ResendTrimsThroughTheServersIndex) {
    struct Case {
        const char* name;
        int serverEntry;  // -1: the last valid index itself, -2: unknown
        bool lastValidInList;
        size_t kept;
    };
    const Case cases[] = {
        {"last valid, not in list", -1, false, 3},
        {"last valid, mid-list", -1, true, 1},
        {"mid-list", 1, false, 1},
        {"last entry", 2, false, 0},
        {"unknown", -2, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Testing::TestWorld world;
        SetUp();
        M().SetLastValidIndex("00000000");
        for (int k = 0; k < 3; ++k) M().SendEmptyCommand();
        std::vector<std::string> indices;
        for (const auto& e : M().PendingCommands()) indices.push_back(e.index);
        // Makes the last valid index also a list entry. The list match wins: naming the second of
        // three entries keeps one, not three.
        if (c.lastValidInList) M().SetLastValidIndex(indices[1]);
        // Sending is blocked beforehand so that the check at the end of the case proves
        // ResendAfter allows it again, even when no entry is kept.
        ProgressSyncManager::SetSendingAllowed(false);
        const std::string server = c.serverEntry >= 0 ? indices[static_cast<size_t>(c.serverEntry)]
                                   : c.serverEntry == -1 ? M().GetLastValidIndex("p1")
                                                         : std::string("feedf00d");
        M().ResendAfter(server);
        EXPECT_EQ(M().PendingCommands().size(), c.kept);
        if (c.kept > 0) {
            // Trimming works from the front, so whatever survives must end with the newest
            // command.
            EXPECT_EQ(M().PendingCommands().back().index, indices[2]);
        }
        EXPECT_TRUE(ProgressSyncManager::SendingAllowed());
    }
}

TEST_F(SyncManagerTest, FullSlotConfigurationAddsSlotData) {
    // The 1.0.7 section is the one used. Command 10 carries slot 3, slot 1 is sent whenever a
    // command passes it, and "skip" is not a list, so that entry is not counted among the full
    // slot commands.
    fullSlotConfig = R"({"1.0.7":{"commands":{"10":[3],"11":"skip"},"slots":[1]},"1.0.6":{"slots":[2]}})";
    ProgressSlotRegistry::ApplyServerSlots(Json{{"3", {{"10", 50}}}, {"1", {{"n", "Tom"}}}});
    // Passes two slots, but "s" receives only slot 3, the one the configuration names for this
    // command.
    M().SendCommand(Json::object(), ProgressCommand::AddCurrency, {&Currency(), &ProgressSlotRegistry::ItemsSlot()});
    M().SendCommand(Json::object(), ProgressCommand::SetNick, {&ProgressSlotRegistry::PlayerInfoSlot()});
    M().SendCommand(Json::object(), ProgressCommand::SpendCurrency, {&Currency()});
    EXPECT_EQ((*M().PendingCommands()[0].message)["s"], (Json{{"3", {{"10", 50}}}}));
    EXPECT_EQ((*M().PendingCommands()[1].message)["s"], (Json{{"1", {{"a", 0}, {"n", "Tom"}}}}));
    EXPECT_FALSE(M().PendingCommands()[2].message->contains("s"));
    EXPECT_EQ(M().FullSlotCommands().size(), 1u);

    // Three malformed inputs, each stopping at a different step: a root that is not an object, a
    // missing version, and commands given as an array. The last stops before its slots are read,
    // so 5 does not replace 1.
    M().ParseFullSlotConfig("[1]");
    M().ParseFullSlotConfig(R"({"9.9":{}})");
    M().ParseFullSlotConfig(R"({"1.0.7":{"commands":[],"slots":[5]}})");
    EXPECT_TRUE(tw.HasLine("ParseFullSlotConfig error: versionDict == null"));
    EXPECT_TRUE(tw.HasLine("ParseFullSlotConfig: versionDict not contains version 1.0.7"));
    EXPECT_TRUE(tw.HasLine("ParseFullSlotConfig error: commandsDict == null"));
    EXPECT_EQ(M().FullSlotsAlways(), std::vector<int32_t>{1});  // the failed step came first
    // Leaving "commands" out is accepted, unlike giving it the wrong type. The new text takes
    // effect on config 14, not on 13.
    fullSlotConfig = R"({"1.0.7":{"slots":[5]}})";
    M().OnConfigReceived(13);
    EXPECT_EQ(M().FullSlotsAlways(), std::vector<int32_t>{1});
    M().OnConfigReceived(14);
    EXPECT_EQ(M().FullSlotsAlways(), std::vector<int32_t>{5});
}

TEST_F(SyncManagerTest, PendingListSurvivesANewManagerOverTheSameStore) {
    // The process id keeps concurrent runs apart, and the directory is cleared first in case an
    // earlier run left one under the same id.
    const auto dir = std::filesystem::temp_directory_path() / ("quil-progress-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const auto file = dir / "prefs.sqlite3";
    std::vector<std::string> indices;
    {
        Testing::TestWorld first;
        // Opened before SetUp, so that what the fixture and the manager store goes into this file.
        ASSERT_TRUE(Engine::PlayerPrefs::Current().Open(file));
        SetUp();
        M().SendEmptyCommand();
        M().BeginChanges(ProgressOperation::Test);
        M().SendEmptyCommand();
        M().EndChanges();
        for (const auto& e : M().PendingCommands()) indices.push_back(e.index);
        // no frame end and no explicit save: the emission path made it durable
    }
    {
        Testing::TestWorld second;
        ASSERT_TRUE(Engine::PlayerPrefs::Current().Open(file));
        SetUp();
        // The stored list is not loaded at creation; it appears in its original order once the
        // player is authorised.
        EXPECT_TRUE(M().PendingCommands().empty());
        AuthorizationState::Current().EnterAuthorized();
        ASSERT_EQ(M().PendingCommands().size(), 2u);
        EXPECT_EQ(M().PendingCommands()[0].index, indices[0]);
        EXPECT_EQ(M().PendingCommands()[1].index, indices[1]);
        EXPECT_EQ((*M().PendingCommands()[1].message)["id"], 63);
        // The first run used 1 for the lone command, 2 for the inner one and 3 for the snapshot,
        // so the next index is 4.
        EXPECT_EQ(M().NextIndex(), Crc("device-abc4"));  // the counter survived too
    }
    std::filesystem::remove_all(dir);
}

TEST_F(SyncManagerServerTest, CommandsReachTheServerAndAreConfirmed) {
    ASSERT_EQ(M().LastCommandIndex(), "");
    M().QueueCommand(Json{{"n", 1}}, ProgressCommand::AddCurrency, &Currency());
    M().BeginChanges(ProgressOperation::OpenChest);
    M().SendCommand(Json{{"n", 2}}, ProgressCommand::AddCurrency, {});
    M().SendCommand(Json{{"n", 3}}, ProgressCommand::AddCurrency, {});
    M().EndChanges();
    ASSERT_TRUE(server.WaitEvents("update_progress", 2));
    const auto sent = server.Events("update_progress");
    EXPECT_EQ(sent[0]["data"]["i"], Crc("device-abc1"));
    EXPECT_EQ(sent[0]["data"]["new_err"], 1);
    EXPECT_EQ(sent[1]["data"]["id"], 63);
    EXPECT_EQ(sent[1]["data"]["p"]["c"].size(), 2u);
    ASSERT_TRUE(Until([&] { return M().PendingCommands().empty(); }));
    // Counter 1 went to the lone command, 2 and 3 to the batched ones and 4 to the snapshot, whose
    // confirmation arrives last.
    EXPECT_EQ(M().GetLastValidIndex("p1"), Crc("device-abc4"));
}

TEST_F(SyncManagerServerTest, ARejectedInnerCommandIsReported) {
    M().BeginChanges(ProgressOperation::OpenChest);
    M().SendCommand(Json{{"n", 1}}, ProgressCommand::AddCurrency, {&Currency()});
    // Known in advance because this is the first index taken in the test.
    const std::string inner = Crc("device-abc1");
    // The refusal is set up while the batch is still open, so it is in place before the snapshot
    // leaves.
    ASSERT_TRUE(server.Command(Json{{"cmd", "progress_reject"}, {"code", 1500}, {"ci", inner}}));
    M().EndChanges();
    ASSERT_TRUE(Until([&] { return !server.Reports("slot_fail").empty(); }));
    const Json report = server.Reports("slot_fail")[0]["data"];
    // The report is keyed by the rejected command's index, then by the slot it passed, here
    // currency as "3".
    EXPECT_EQ(report[inner]["3"], Json::array({Json::object(), Json::object(), ""}));
    ASSERT_TRUE(Until([&] { return restarts.size() == 1; }));
    EXPECT_FALSE(restarts[0].resetAuthorization);
}

TEST_F(SyncManagerServerTest, AFailingLastCommandRequestIsRetriedThenRestartsTheSession) {
    // Three refusals match the number of tries per sign-in, so the manager runs out of tries and
    // asks for a restart.
    ASSERT_TRUE(server.Command(Json{{"cmd", "progress_last_command"}, {"err_code", 7}, {"times", 3}}));
    AuthorizationState::Current().EnterAuthorized();
    ASSERT_TRUE(Testing::StepRealtimeUntil(tw, [&] { return !restarts.empty(); }, std::chrono::seconds(8)));
    // The new sign-in discarded the index obtained in SetUp, and no failed try filled it again.
    EXPECT_FALSE(M().LastCommandIndex().has_value());
    ASSERT_TRUE(server.WaitEvents("get_last_command", 4));  // the server's report can trail its answer
    EXPECT_EQ(server.CountEvents("get_last_command"), 4u);  // the first sign-in's, then three tries

    restarts.clear();
    // With a single refusal the second try succeeds, so the index arrives and no restart is
    // requested.
    ASSERT_TRUE(server.Command(Json{{"cmd", "progress_last_command"}, {"err_code", 7}, {"times", 1}}));
    AuthorizationState::Current().EnterAuthorized();
    ASSERT_TRUE(Until([&] { return M().LastCommandIndex().has_value(); }));
    EXPECT_TRUE(restarts.empty());
}
