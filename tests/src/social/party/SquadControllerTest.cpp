/*
 * Tests the squad controller on its own, with no server and no second client. Server pushes are
 * fired straight into the handler table, and whatever the controller or the chat sends lands in
 * one shared list. A typical test fires a party_status to enter a squad, clears the list, acts,
 * and compares the names and payloads that follow. Waiting is done by stepping the world, counted
 * as 60 steps to a second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lobby/LobbyController.h"
#include "modes/GlobalGameModeInfo.h"
#include "net/WebSocketCallbacks.h"
#include "net/ZenithTime.h"
#include "platform/localisation/Localization.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/chat/ChatSystemController.h"
#include "social/party/SquadController.h"
#include "support/TestWorld.h"

using Engine::Json;
using namespace Quillory::Party;
using Quillory::Chat::ChatSystemController;

namespace {

// The squad controller of a world, every request it makes kept instead of sent and the server's
// pushes fired through the socket client's handler table.
class Squad : public ::testing::Test {
protected:
    // Held by shared_ptr because the controllers own the recorders: the fixture can read the list
    // without depending on the lifetime of either one.
    struct Sent {
        std::vector<std::pair<std::string, Json>> list;
    };
    // One class serves both transports, with a separate instance for each controller. As both
    // write to the same list, the order of squad messages against chat messages can be checked
    // too.
    struct Recorder : ISquadTransport, Quillory::Chat::IChatTransport {
        explicit Recorder(std::shared_ptr<Sent> sent) : sent(std::move(sent)) {}
        void Send(const std::string& event, Json payload) override { sent->list.emplace_back(event, std::move(payload)); }
        void Subscribe(const std::string& topic) override { sent->list.emplace_back("subscribe", Json{{"type", topic}}); }
        void Subscribe(const std::string& topic, Json payload) override {
            // Puts the topic into the payload, so both forms of Subscribe are logged alike, with
            // the topic under type.
            payload["type"] = topic;
            sent->list.emplace_back("subscribe", std::move(payload));
        }
        std::shared_ptr<Sent> sent;
    };

    // The player id and both transports are in place before any callback is registered, so nothing
    // goes to a real connection. The list is cleared last, which leaves each test with only the
    // messages it caused itself.
    Squad() {
        Quillory::MyPlayerInfo::SetPlayerId(kMe);
        SquadController::SetTransport(std::make_unique<Recorder>(sent));
        ChatSystemController::SetTransport(std::make_unique<Recorder>(sent));
        ChatSystemController::RegisterCallbacks();
        SquadController::EnsureInstance();
        SquadController::Subscribe();
        SquadController::RegisterCallbacks();
        SquadController::OnLobbyUpdated().Add([this] { ++updates; }).Detach();
        sent->list.clear();
    }

    // The handlers run inside this call, so a test can check the result directly afterwards
    // without a step.
    static void Fire(const std::string& event, const Json& data) { Quillory::WebSocketCallbacks::Fire(event, &data, nullptr, {}); }
    // Builds a complete party_status. By default the other player, 1012, is the master, and the
    // expiry lies far beyond the server time of 1700000000 used below. A test that has left a
    // squad must pass a new id for the next one, because pushes for a left squad are ignored.
    static Json Status(std::vector<std::string> players, std::string master = "1012", Json ready = Json::object(),
                       std::string id = "sq-1") {
        return Json{{"id", id},           {"name", ""},          {"master", master},           {"start", 0},
                    {"chat_id", "chat-1"}, {"players", players}, {"del_time", 4000000000LL}, {"params", Json::object()},
                    {"data", Json{{"ready", ready}}}};
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& [e, p] : sent->list) names.push_back(e);
        return names;
    }
    // Searches from the back, so the newest message of that name wins; null if there is none. The
    // pointer goes into the list and is no longer valid once the list is cleared or grows.
    const Json* Last(const std::string& event) const {
        for (auto it = sent->list.rbegin(); it != sent->list.rend(); ++it)
            if (it->first == event) return &it->second;
        return nullptr;
    }

    static constexpr const char* kMe = "1005";
    Testing::TestWorld tw;
    std::shared_ptr<Sent> sent = std::make_shared<Sent>();
    int updates = 0;
};

TEST_F(Squad, RegisteringSubscribesThePartyTopicsAndAsksForTheStatus) {
    SquadController::RegisterCallbacks();  // again, as after a re-authorisation
    // The whole list is compared, so order counts as well: four subscriptions come first, then the
    // request for the status, with an empty id as there is no squad yet.
    const std::vector<std::pair<std::string, Json>> expected{
        {"subscribe", Json{{"type", "party_invite"}}},    {"subscribe", Json{{"type", "join_party"}}},
        {"subscribe", Json{{"type", "party_status"}}},    {"subscribe", Json{{"type", "get_party_status"}}},
        {"get_party_status", Json{{"lobby_id", ""}}},
    };
    EXPECT_EQ(sent->list, expected);
    EXPECT_EQ(Quillory::WebSocketCallbacks::Count("party_status"), 1u);  // replaced, not doubled
}

TEST_F(Squad, JoiningASquadReportsInLobbyJoinsItsChatAndFollowsTheMastersMode) {
    // Only the master has a ready value here. The player's own is missing, which is why the
    // controller has to report it.
    auto status = Status({"1012", kMe}, "1012", Json{{"1012", 1}});
    status["game_mode"] = Json{{"mode", 4}, {"map", "Duo"}, {"ts", 2}, {"pl_cnt", 10}};
    Fire("party_status", status);
    EXPECT_EQ(updates, 1);
    ASSERT_TRUE(SquadController::IsInSquad());
    EXPECT_FALSE(SquadController::IsSquadMaster());
    // The push names the master first, but the local player is moved to the front.
    EXPECT_EQ(SquadController::MemberIds(), (std::vector<std::string>{kMe, "1012"}));
    // The status report goes out before the request to join the chat.
    EXPECT_EQ(Events(), (std::vector<std::string>{"update_party_player", "join_chat"}));
    EXPECT_EQ((*Last("update_party_player"))["ready"], 1);
    EXPECT_EQ((*Last("update_party_player"))["lobby_id"], "sq-1");
    EXPECT_EQ(*Last("join_chat"), (Json{{"chat_type", 1}, {"chat_id", "chat-1"}}));
    EXPECT_EQ(SquadController::Current().GetMember(kMe), SquadMemberStatus::InLobby);  // written at once
    const auto selection = Quillory::Modes::GlobalGameModeInfo::Selection();
    ASSERT_TRUE(selection);
    EXPECT_EQ(selection->Map, "Duo");
    EXPECT_EQ(selection->TeamSize, 2);

    // Asking to join gives no room yet. It exists once the server has answered with its own
    // join_chat.
    Fire("join_chat", Json{{"chat_type", 1}, {"chat_id", "chat-1"}});
    ASSERT_TRUE(SquadController::ChatRoom());
    EXPECT_EQ(SquadController::ChatRoom()->ChatId(), "chat-1");

    sent->list.clear();
    Fire("party_status", Status({"1012", kMe}, "1012", Json{{"1012", 1}, {kMe, 1}}));  // same squad again
    // With the same id and the player's status already known, neither the report nor the chat
    // request is repeated.
    EXPECT_TRUE(sent->list.empty());
}

TEST_F(Squad, LeavingSendsLeavesTheChatAndIgnoresTheSquadsLatePushes) {
    Fire("party_status", Status({"1012", kMe}));
    Fire("join_chat", Json{{"chat_type", 1}, {"chat_id", "chat-1"}});
    sent->list.clear();
    updates = 0;
    SquadController::LeaveCurrent();
    EXPECT_EQ(Events(), (std::vector<std::string>{"leave_party", "leave_chat"}));
    EXPECT_EQ(*Last("leave_party"), (Json{{"lobby_id", "sq-1"}}));
    EXPECT_FALSE(SquadController::IsInSquad());
    // The duo mode goes with the squad: the team size is back to 1.
    EXPECT_EQ(SquadController::Current().mode.TeamSize, 1);
    EXPECT_EQ(updates, 1);
    // Such a push may already be on its way when the player leaves. Without the memory behind
    // HasLeft it would put the player back into the squad, and the update count would rise to 2.
    Fire("party_status", Status({"1012", kMe}));
    EXPECT_FALSE(SquadController::IsInSquad());
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(SquadController::HasLeft("sq-1"));
}

TEST_F(Squad, ErrorsLeaveTheSquadOnlyWhileInOne) {
    // Outside a squad an error has nothing to end, so it must cause neither a message nor a
    // dialog.
    Fire("party_status", Json{{"err_code", 5}});
    Fire("get_party_status", Json{{"err_code", 5}});
    EXPECT_TRUE(sent->list.empty());
    EXPECT_FALSE(Quillory::Lobby::LobbyController::ShownConfirmation().has_value());
    Fire("party_status", Status({"1012", kMe}));
    sent->list.clear();
    Fire("party_status", Json{{"err_code", 5}});
    EXPECT_FALSE(SquadController::IsInSquad());
    EXPECT_EQ(Events().front(), "leave_party");
    ASSERT_TRUE(Quillory::Lobby::LobbyController::ShownConfirmation().has_value());
    EXPECT_EQ(Quillory::Lobby::LobbyController::ShownConfirmation()->title, Localisation::Localization::Get("key_0816"));
}

TEST_F(Squad, ASquadFallingBelowTwoMembersIsLeft) {
    Fire("party_status", Status({"1012", kMe}));
    // The master is still named as 1012, so the player is a lone member without the master's role
    // and leaves at once. A lone master is given time, as the next test shows.
    Fire("party_status", Status({kMe}));
    EXPECT_FALSE(SquadController::IsInSquad());
    EXPECT_NE(Last("leave_party"), nullptr);
}

TEST_F(Squad, AMasterLeftAloneLeavesAfterTheWait) {
    Fire("party_status", Status({kMe}, kMe));
    ASSERT_TRUE(SquadController::IsSquadMaster());
    // The condition is never true, so all the steps are used up: for a wait of T seconds that is
    // 60 * (T - 0.5), half a second short of the end. The 60 steps below then carry the world past
    // it.
    tw.StepUntil([] { return false; }, static_cast<int>(60 * (SquadController::kDefaultTimeToResponseToInvite - 0.5f)));
    EXPECT_TRUE(SquadController::IsInSquad());
    EXPECT_TRUE(tw.StepUntil([] { return !SquadController::IsInSquad(); }, 60));
    EXPECT_NE(Last("leave_party"), nullptr);

    // Someone joins in time: the squad stays.
    Fire("party_status", Status({kMe}, kMe, Json::object(), "sq-2"));
    Fire("party_status", Status({kMe, "1012"}, kMe, Json::object(), "sq-2"));
    // Six seconds of steps, during which the wait started by the first push must not end the squad
    // of two.
    tw.Step(60 * 6);
    EXPECT_TRUE(SquadController::IsInSquad());
}

TEST_F(Squad, ASquadIsLeftAtItsExpiryOnceTheServerTimeIsKnown) {
    auto status = Status({"1012", kMe});
    // Zero is in the past for any real server time, yet the squad has to stay while that time is
    // unknown.
    status["del_time"] = 0;
    Fire("party_status", status);
    tw.Step(3);
    EXPECT_TRUE(SquadController::IsInSquad());  // no server time yet
    auto& time = Quillory::ZenithTime::S();
    time.serverSeconds = 1700000000;
    // From here the server time counts as known. 1700000000 is later than the expiry of 0, so a
    // single step is enough to leave.
    time.synchronized = true;
    tw.Step();
    EXPECT_FALSE(SquadController::IsInSquad());
}

TEST_F(Squad, StatusesAndParamsCarryOnlyWhatTheRulesAllow) {
    SquadController::SetMyStatus(SquadMemberStatus::Ready);
    SquadController::SendSquadParams(-1, std::nullopt, "", std::nullopt, 1);
    EXPECT_TRUE(sent->list.empty());  // nothing without a squad
    Fire("party_status", Status({"1012", kMe}));
    sent->list.clear();
    SquadController::SetMyStatus(SquadMemberStatus::ChoosingMode);  // members never send it
    SquadController::SendSquadParams(7, std::nullopt, "1012", std::string("key_0306"), 1);  // start only from the master
    SquadController::KickPlayer("1012");  // only the master kicks
    ASSERT_EQ(Events(), (std::vector<std::string>{"update_party_params"}));
    // The cat 7 becomes cat_rec and the text becomes sm, both keyed by the player 1012. No mode
    // was given and a member may not send start, so neither appears.
    EXPECT_EQ(sent->list[0].second,
              (Json{{"player_id", "1012"}, {"lobby_id", "sq-1"}, {"sm", {{"1012", "key_0306"}}}, {"cat_rec", {{"1012", 7}}}}));

    // The same two players, but now the local one is the master, so the status refused above must
    // be sent.
    Fire("party_status", Status({"1012", kMe}, kMe, Json::object(), "sq-3"));
    sent->list.clear();
    SquadController::SetMyStatus(SquadMemberStatus::ChoosingMode);
    Quillory::Modes::GameModeSlotInfo mode;
    mode.GameMode = Quillory::Match::GameMode::BattleRoyale;
    mode.Map = "Duo";
    mode.TeamSize = 2;
    // A cat of -1 and an empty text both mean there is nothing to send: cat_rec and sm are missing
    // from the payload below, while start is now included.
    SquadController::SendSquadParams(-1, mode, "", std::string(), 1);
    ASSERT_EQ(Events(), (std::vector<std::string>{"update_party_player", "update_party_params"}));
    EXPECT_EQ(sent->list[0].second["ready"], 4);
    // The fields of the mode that were not set are still sent, as empty strings and a 0.
    EXPECT_EQ(sent->list[1].second,
              (Json{{"player_id", ""},
                    {"lobby_id", "sq-3"},
                    {"game_mode", {{"mode", 4}, {"map", "Duo"}, {"lmode", ""}, {"lmap", ""}, {"ts", 2}, {"pl_cnt", 0}}},
                    {"start", 1}}));
}

TEST_F(Squad, TheMastersStopCancelsTheMembersSearchButNotTheMasters) {
    Fire("party_status", Status({"1012", kMe}, "1012", Json{{"1012", 2}, {kMe, 2}}));
    // The master's own value falls from 2 to 1 while the player's is still 2. Together with start
    // this is the push that ends the member's search.
    auto stop = Status({"1012", kMe}, "1012", Json{{"1012", 1}, {kMe, 2}});
    stop["start"] = 1;
    sent->list.clear();
    Fire("party_status", stop);
    // No lobby screen here: the member reports InBattle, as outside the lobby.
    ASSERT_NE(Last("update_party_player"), nullptr);
    EXPECT_EQ((*Last("update_party_player"))["ready"], 6);
    // The member clears the flag once it has acted on it, so the stop is not kept as part of the
    // squad's state.
    EXPECT_FALSE(SquadController::Current().start);

    // The same sequence with the local player as master, under a new id so that it counts as
    // another squad.
    auto mine = Status({"1012", kMe}, kMe, Json{{"1012", 2}, {kMe, 2}}, "sq-4");
    Fire("party_status", mine);
    mine["start"] = 1;
    sent->list.clear();
    Fire("party_status", mine);
    // The master gave the stop itself, so its own push coming back must not trigger a report, and
    // the flag stays set.
    EXPECT_EQ(Last("update_party_player"), nullptr);
    EXPECT_TRUE(SquadController::Current().start);
}

TEST_F(Squad, OnlyTheLowerIdOfTwoHumanTeammatesInvites) {
    using A = SquadController::TeammateAction;
    // The fields follow the order of the arguments to TeammateActionFor. The decision depends on
    // these alone, so no squad has to be set up.
    struct Case {
        bool inSquad, br, team;
        const char* me;
        const char* mate;
        A expected;
    };
    // The first row is the one that invites, and the others mostly change one input of it.
    // Swapping the ids gives None, so of two clients looking at each other just one invites. A bot
    // gives Forget, which is distinct from the None for an empty id. In the row with 9 and 10 a
    // comparison as text would put 10 first and give the wrong player the invitation.
    for (const auto& c : std::vector<Case>{
             {false, true, true, "1005", "1012", A::Invite},
             {false, true, true, "1012", "1005", A::None},
             {false, true, true, "1005", "Bot_3", A::Forget},
             {false, true, true, "1005", "", A::None},
             {false, true, false, "1005", "1012", A::None},
             {false, false, true, "1005", "1012", A::None},
             {true, true, true, "1005", "1012", A::None},
             {false, true, true, "9", "10", A::Invite},  // numerically, not as text
             {false, true, true, "1005", "abc", A::None},
         }) {
        EXPECT_EQ(SquadController::TeammateActionFor(c.inSquad, c.br, c.team, c.me, c.mate), c.expected)
            << c.me << " / " << c.mate;
    }
}

TEST_F(Squad, InvitationsAreIgnoredWithoutATeamSlot) {
    // No mode rotation has been set up in this world, so there is no slot for a team. The
    // invitation is dropped silently: nothing is pending and no answer is sent.
    Fire("party_invite", Json{{"master", "1012"}, {"id", "sq-9"}});
    EXPECT_FALSE(SquadController::PendingInvitation().has_value());
    EXPECT_TRUE(sent->list.empty());
}

}  // namespace
