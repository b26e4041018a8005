#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "ClientOptions.h"
#include "LobbyWalk.h"
#include "bootstrap/Bootstrap.h"
#include "bootstrap/ClientStart.h"
#include "devtools/DevtoolsModule.h"
#include "platform/engine/SceneManager.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "support/ClientWorld.h"
#include "support/DevServer.h"
#include "support/RealtimeService.h"
#include "support/TestWorld.h"

namespace {
const std::filesystem::path kRoot = std::filesystem::path(QUIL_SOURCE_DIR);
}

TEST(LobbyWalkScript, MalformedScriptsAreRefusedWithTheStep) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {R"([])", "non-empty \"steps\""},
        {R"({"steps": []})", "non-empty \"steps\""},
        {R"({"steps": [{"name": "x"}]})", "step 1 has no \"do\""},
        {R"({"steps": [{"do": "lobby"}, {"do": "fly"}]})", "step 2: unknown action"},
        {R"({"steps": [{"do": "swipe", "to": "Roof"}]})", "a swipe needs \"to\""},
        {R"({"steps": [{"do": "tap"}]})", "needs the object's \"path\""},
        {R"({"steps": [{"do": "type", "path": "A"}]})", "typing needs \"text\""},
        {R"({"steps": [{"do": "tap", "path": "A", "feature": "teleport"}]})", "unknown feature"},
        {R"({"steps": [{"do": "lobby", "client": "C"}]})", "step 1: unknown client"},
        {R"({"steps": [{"do": "tap", "path": "A", "expect": {"slide": "Roof"}}]})", "a tap's \"slide\" is Main"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(LobbyWalk::FromJson(Engine::Json::parse(c.script), error)) << c.script;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::string error;
    EXPECT_TRUE(LobbyWalk::Load((kRoot / "scripts" / "lobby-walk.json").string(), error)) << error;
}

TEST(LobbyWalkScript, WalkOptionIsParsedAndListed) {
    const char* argv[] = {"quillory", "--walk", "scripts/lobby-walk.json"};
    ClientOptions opt;
    std::string error;
    ASSERT_TRUE(ParseClientOptions(3, const_cast<char**>(argv), opt, error)) << error;
    EXPECT_EQ(opt.walk, "scripts/lobby-walk.json");
    EXPECT_NE(ClientOptionsHelp().find("--walk FILE"), std::string::npos);
    // The developer build's test scenes start only there.
    const char* scene[] = {"quillory", "--scene", "StorageTest"};
    ClientOptions test;
    error.clear();
    EXPECT_EQ(ParseClientOptions(3, const_cast<char**>(scene), test, error), Quillory::DevtoolsModule::IsDeveloperBuild());
    if (!Quillory::DevtoolsModule::IsDeveloperBuild()) {
        EXPECT_NE(error.find("developer build"), std::string::npos) << error;
    }
}

// The repository's walk on a fresh player against the local game server, on the manual clock in
// step with real time, as scripts/run.sh --walk runs it.
TEST(LobbyWalkRun, TheShippedWalkRunsToItsEnd) {
    Testing::DevServer server({"--game", "--quiet"});
    ASSERT_TRUE(server.Running());
    // As scripts/run.sh --walk: the rotation has a duo slot for the squad.
    std::ifstream modes(kRoot / "scripts" / "lobby-walk-modes.json");
    ASSERT_TRUE(server.Command({{"cmd", "config"}, {"name", "GameModes_v_1"}, {"val", Engine::Json::parse(modes)}}));
    // As scripts/run.sh --walk: the realtime service with the match rooms' plugin for the ranked
    // battles, which the autopilot plays.
    Testing::RealtimeService realtime({"--plugin", (kRoot / "tools" / "realtime-server" / "match-plugin.js").string()});
    ASSERT_TRUE(realtime.Running());
    Testing::ClientWorld::Options o;
    o.server = &server;
    o.realtime = realtime.Address();
    o.autopilot = true;
    Testing::ClientWorld client(o);
    Testing::TestWorld& tw = client.test();
    std::string error;
    auto walk = LobbyWalk::Load((kRoot / "scripts" / "lobby-walk.json").string(), error);
    ASSERT_TRUE(walk) << error;
    EXPECT_EQ(walk->OtherClients(), (std::vector<std::string>{"B"}));
    // The second client: another new player of the same server, in a data folder of its own.
    Bootstrap::ClientStart other;
    other.dataRoot = Testing::ClientWorld::Assets();
    other.dataFolder = client.dataFolder() / "walk-clients";
    other.server = "http://127.0.0.1:" + std::to_string(server.Port());
    other.realtime = realtime.Address();
    other.autopilot = true;
    walk->SetClientStart(other);
    ASSERT_TRUE(client.LoadFirstScene());
    ASSERT_TRUE(client.UntilScene("Lobby", std::chrono::seconds(30)));
    // The walk at the executable's pace: 60 frames a second of the manual clock, in step with real
    // time, within the walk's own frame limits.
    LobbyWalk::Outcome outcome = LobbyWalk::Outcome::Running;
    tw.clock().SetStep(1.0 / 60.0);
    auto next = std::chrono::steady_clock::now();
    for (int frame = 0; frame < 60000 && outcome == LobbyWalk::Outcome::Running; ++frame) {
        next += std::chrono::microseconds(1000000 / 60);
        std::this_thread::sleep_until(next);
        tw.Step();
        outcome = walk->Step(tw.world());
    }
    ASSERT_EQ(outcome, LobbyWalk::Outcome::Finished) << walk->Reason();
    // The four developer-build steps (log console, bot settings, log files, the debug window's log
    // files share) pass there and are skipped with their reason elsewhere.
    const int32_t developer = Quillory::DevtoolsModule::IsDeveloperBuild() ? 4 : 0;
    EXPECT_EQ(walk->Passed(), 215 + developer);
    // the day's tasks while the new player is below the task gate
    EXPECT_EQ(walk->Skipped(), 1 + 4 - developer);
    // Only the grants (tokens, what one level still needs, the trophies and ranked battles past the task
    // gate, the trophy road's first thresholds, the pass tokens, the clans level of each client and the
    // second client's game modes) call code; every swipe, tap and keystroke goes through the interface
    // camera and the input, the task steps read the tasks the task manager runs, and the ranked battles
    // and the squad's match are played through the battle button and the realtime service.
    EXPECT_EQ(walk->Grants(), 8);
    EXPECT_EQ(walk->Direct(), 8 + developer);
    // A bound against a walk that spins, not a measure: the server's replies and the matches come in
    // real time, so the frame count moves with the machine's load and the matches' course (about
    // 12,000 frames, some 8,000 of them the two ranked battles and the squad's match).
    EXPECT_LT(walk->Frames(), 30000);
    auto printed = [&](const std::string& text) {
        for (const auto& line : walk->Lines()) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    };
    int32_t direct = 0;
    for (const auto& line : walk->Lines()) {
        EXPECT_NE(line.find("header: name "), std::string::npos) << line;
        EXPECT_EQ(line.find("failed"), std::string::npos) << line;
        direct += line.find("passed (direct)") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(direct, walk->Direct());
    EXPECT_TRUE(printed("flick")) << "the swipes are drags of the carousel";
    EXPECT_TRUE(printed("the server logged operation 12 (BattlePassGetReward)")) << "the pass reward reached the server";
    EXPECT_TRUE(printed("pass level 1 (reached): free 1001[Currency_Coins]: c=20 taken")) << "the taken reward shows taken";
    EXPECT_TRUE(printed("typed \" Walk er\", nickname \"Walker\"")) << "the nickname is typed into the input";
    EXPECT_TRUE(printed("its play button tapped: mode 7 on \"Tutorial_battle\"")) << "the training entry screen is tapped";
    EXPECT_TRUE(printed("passed (training match: ") && printed("the TrainingBattle tutorial completed"))
        << "the training match is played to its result and completes its tutorial";
    EXPECT_TRUE(printed("ranked battle 2 played: result: ")) << "the ranked battles are played to their results";
    EXPECT_TRUE(printed("ranked battles 5/5, the big lobby chest open)")) << "the battles open the big lobby chest";
    EXPECT_TRUE(printed("provider.cats: ") && printed("stored characters [")) << "the characters' rotation after the chest";
    EXPECT_TRUE(printed(", stored slots ") && !printed("stored slots none")) << "the game slots stored after the unlock";
    EXPECT_TRUE(printed("[A] squad match played: result: ") && printed("[B] squad match played: result: "))
        << "both squad members play the found room";
    EXPECT_TRUE(printed("summary through TotalRewardsUI")) << "the chest's summary is laid out in its grids";
    EXPECT_TRUE(printed("information window closed")) << "the accounts menu opens its windows";
    EXPECT_TRUE(printed("task screen locked: placeholder shown, trophies 0/80")) << "the quests slide is locked below the gate";
    EXPECT_TRUE(printed("task screen open: quest tokens")) << "the task button opens the task screen past the gate";
    EXPECT_TRUE(printed("taken by a tap: ")) << "the day's gift is taken by a tap on its view in the gifts panel";
    // The day's draw may hold a daily task the chest completes, so the badges count from 1 or 2; the step
    // fails unless both counts fall by one.
    EXPECT_TRUE(printed("reward taken from Story: window take 1 -> 0, badges take ")) << "a task reward is taken once";
    // The quests slide is a window with the header's counters as destinations: the reward's gems fly.
    EXPECT_TRUE(printed(", flying ") && !printed(", flying 0, ")) << "a task reward's items fly to the header";
    EXPECT_TRUE(printed("slide Quests, windows \"{QuestsSlide}\"")) << "the quests slide is on the window stack";
    EXPECT_TRUE(printed("seen tasks flushed, badges new 0")) << "the tasks seen on the screen stop counting as new";
    EXPECT_TRUE(printed("stays signed out: passed (the platform's sign-in asked")) << "the sign-in entry asks the platform";
    EXPECT_TRUE(printed("clan: Walkers (")) << "the own profile's clan block follows the clan";
    EXPECT_TRUE(printed("Walkers") && printed("(yours)")) << "the clans board shows the player's clan";
    EXPECT_TRUE(printed("the clan cache holds {}")) << "leaving empties the clan cache";
    EXPECT_TRUE(printed("operation 43 (Clan)")) << "the leave's event 32 reached the server in a Clan batch";
    EXPECT_TRUE(printed("[B] B reads A's message: passed (\"meow\" from client A")) << "the squad chat carries A's message to B";
    EXPECT_TRUE(printed("[B] B's friends list shows A: passed (1 friend: client A")) << "the acceptance reaches both lists";
    EXPECT_TRUE(printed("[B] B sees A in the lobby: passed (client A is InLobby")) << "each sees the other's presence";
    EXPECT_TRUE(printed("[B] B's friends list no longer shows A: passed")) << "the removal reaches both lists";
    EXPECT_TRUE(printed("the squad mate's room")) << "both clients of the squad get the same room";
    EXPECT_TRUE(printed("[B] B accepts the invitation: passed (accepted in the window: invitation to squad"))
        << "the invitation from A's friend row reaches B's invitation window";
    EXPECT_TRUE(printed("typed \"meow\" into the squad chat and sent it")) << "the squad chat is typed into";
    EXPECT_TRUE(printed("the squad chat view holds 1 message(s): ")) << "B's squad chat view shows A's message";
    EXPECT_TRUE(printed("[A] A accepts B from the request line of the clan chat: passed (tapped accept"))
        << "B's ask reaches A's clan chat, whose accept adds B";
    EXPECT_TRUE(printed("[B] B's window turns to its new clan's page: passed (CurrentClan: clan page Walkers (Invite only, 2/"))
        << "the accepted player's window follows its new clan";
    EXPECT_TRUE(printed("): purr) |")) << "B's clan message reaches A's clan chat";
    EXPECT_TRUE(printed("in reach at (")) << "the task list is dragged by a finger until the row is in reach";
    EXPECT_TRUE(printed("[A] A taps B's member row and picks the change of role in its menu: passed (tapped \"Change role\""))
        << "the member row's menu offers the creator the change of role";
    EXPECT_TRUE(printed("[B] B's clan shows B promoted: passed (client B is Officer")) << "the promotion reaches both clients";
    EXPECT_TRUE(printed("the characters tab: passed")) << "the second client is another player on the board";
    EXPECT_TRUE(printed("by a tap on its cell; a second press is refused")) << "the pass reward is taken from its cell";
    EXPECT_TRUE(printed("through the purchase banner; ")) << "premium is bought with the banner's price button";
    EXPECT_TRUE(printed("by a tap on its row | ")) << "a task reward is taken from its row";
    EXPECT_TRUE(printed("task [3_1[1/1] type=Story aType=TryUpgradeCat] completed")) << "the manager's task records the upgrade";
    EXPECT_TRUE(printed("[A] A's request to B is confirmed: passed")) << "the request is typed into the invitations tab";
    EXPECT_TRUE(printed("[A] A's friends tab is empty: passed")) << "the removal goes through the row's actions";
    EXPECT_TRUE(printed("rated 5 stars; the store page ")) << "the review prompt is rated by a tap on its stars";

    // The nickname reached the server's progress log, and the lobby holds the social topics.
    ASSERT_TRUE(server.Command({{"cmd", "report"}, {"on", true}}));  // --quiet silences the log's report
    ASSERT_TRUE(Testing::StepRealtimeUntil(
        tw,
        [&] {
            if (!server.Command({{"cmd", "progress_log"}, {"player", Quillory::MyPlayerInfo::PlayerId()}})) return false;
            for (const auto& r : server.Reports("progress_log")) {
                if (r.dump().find("Walker") != std::string::npos) return true;
            }
            return false;
        },
        std::chrono::seconds(10)))
        << (server.Reports("progress_log").empty() ? std::string("no log") : server.Reports("progress_log").back().dump());
    // The nickname with a listed word reached the server masked, never as typed.
    {
        const std::string masked = Quillory::Player::MyPlayerInfo::Nickname();
        EXPECT_EQ(masked.find_first_not_of('*'), std::string::npos) << masked;
        const std::string log = server.Reports("progress_log").back().dump();
        EXPECT_NE(log.find("\"" + masked + "\""), std::string::npos) << log;
        EXPECT_EQ(log.find("Shit"), std::string::npos);
    }
    // The walk's lobby chest: the token trade and the opening reached the log as their batches.
    ASSERT_TRUE(Testing::StepRealtimeUntil(
        tw,
        [&] {
            if (!server.Command({{"cmd", "progress_log"}, {"player", Quillory::MyPlayerInfo::PlayerId()}})) return false;
            const auto& reports = server.Reports("progress_log");
            if (reports.empty()) return false;
            const std::string log = reports.back().dump();
            return log.find("\"u\":[19]") != std::string::npos && log.find("\"u\":[2]") != std::string::npos &&
                   log.find("\"u\":[3]") != std::string::npos;  // and the character level bought
        },
        std::chrono::seconds(10)));
    // The swipes through the shop and the offers bought there reached the stream as shop visits.
    ASSERT_TRUE(Testing::StepRealtimeUntil(
        tw,
        [&] {
            if (!server.Command({{"cmd", "analytics_log"}, {"player", Quillory::MyPlayerInfo::PlayerId()}})) return false;
            const auto& reports = server.Reports("analytics_log");
            return !reports.empty() && reports.back().value("counts", Engine::Json::object()).contains("12");
        },
        std::chrono::seconds(10)))
        << (server.Reports("analytics_log").empty() ? std::string("no log") : server.Reports("analytics_log").back().dump());
    bool opened = false;
    for (const auto& line : walk->Lines()) opened = opened || line.find("reward 1/") != std::string::npos;
    EXPECT_TRUE(opened) << "the walk prints the chest's rewards";
    bool camera = false;
    for (const auto& line : walk->Lines()) camera = camera || line.find("chest camera on") != std::string::npos;
    EXPECT_TRUE(camera) << "the chest's model is shown through its camera";
    // The store offer's items reached the server in an in-app purchase batch (operation 40).
    auto inAppBatch = [](const Engine::Json& report) {
        const auto log = report.find("log");
        if (log == report.end() || !log->is_array()) return false;
        for (const auto& entry : *log) {
            const auto p = entry.is_object() ? entry.find("p") : entry.end();
            if (!entry.is_object() || p == entry.end() || !p->is_object() || !p->contains("c") || !(*p)["c"].is_array()) continue;
            for (const auto& c : (*p)["c"]) {
                if (!c.is_object() || !c.contains("u") || !c["u"].is_array()) continue;
                for (const auto& op : c["u"]) {
                    if (op == 40) return true;
                }
            }
        }
        return false;
    };
    bool inApp = false;
    for (const auto& r : server.Reports("progress_log")) inApp = inApp || inAppBatch(r);
    EXPECT_TRUE(inApp);
    ASSERT_TRUE(server.Command({{"cmd", "topics"}}));
    auto topics = server.WaitReport([](const Engine::Json& r) { return r.value("type", "") == "topics"; });
    ASSERT_TRUE(topics);
    const std::string text = topics->dump();
    EXPECT_NE(text.find("friends_list"), std::string::npos) << text;
    EXPECT_NE(text.find("friend_invites"), std::string::npos) << text;
}
