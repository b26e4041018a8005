/*
 * Runs two or three complete clients in one process against a development server and takes a squad
 * from invitation through chat and search to its end. Each client has its own world, so code that
 * reads a singleton has to run inside that client's In. The clients affect each other only through
 * the server, which is why the waits step them in turn until a condition holds. Tests first set
 * the server's behaviour by command, then act on one client and look for the effect on the other.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "lobby/LobbyController.h"
#include "lobby/players/LeaderboardsUI.h"
#include "social/clans/ClansMainWindow.h"
#include "social/friends/FriendsWindowController.h"
#include "modes/matchmaking/GameConnectionController.h"
#include "modes/matchmaking/MatchmakingController.h"
#include "modes/rotation/GameModeSlotsController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/localisation/Localization.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/catalog/ItemParams.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/chat/ChatSystemController.h"
#include "social/party/ChatSquadShortMessage.h"
#include "social/party/SquadCatRecomendationPanel.h"
#include "social/party/SquadCharactersPreview.h"
#include "social/party/SquadChatPanel.h"
#include "social/party/SquadControlPanel.h"
#include "social/party/SquadShortMessageBubbleElement.h"
#include "social/party/SquadSuggestCat.h"
#include "social/party/SquadController.h"
#include "support/ClientWorld.h"
#include "support/DevServer.h"

namespace {

using Engine::Json;
using Quillory::Party::SquadController;
using Quillory::Party::SquadMemberStatus;

// The rotation offers a duo slot: invitations count only while some slot has a team.
Json DuoModes() {
    // The slot refers to its mode by name, so the string under m has to match the key under mi.
    return Json{{"si", {{"0", {{"m", {"BattleRoyaleDuo"}}, {"t", "00:00:00"}}}}},
                {"mi",
                 {{"BattleRoyaleDuo",
                   {{"gm", 4}, {"m", "BattleRoyale_aership2_final2"}, {"a", true}, {"tcn", 2}, {"p", 10}, {"awb", false},
                    {"bss", false}, {"tbm", false}, {"ago", 0}}}}},
                {"t", "01.01.2024/00:00"}};
}

// One player: a client world connected to the server, and the player id, which stays empty until
// SignIn has reached the lobby.
struct Client {
    explicit Client(const Testing::DevServer& server) : world(Options(server)) {}
    // Stores the server's address, not a copy, so the server has to outlive the client.
    static Testing::ClientWorld::Options Options(const Testing::DevServer& server) {
        Testing::ClientWorld::Options o;
        o.server = &server;
        return o;
    }
    template <class F>
    auto In(F f) {
        // Makes this client's world the current one while f runs, so that Instance() and the
        // static calls inside f reach this client and not the other. The plain auto return type
        // copies the result, so a lambda may read from a reference without handing it out of the
        // scope.
        Engine::World::Scope scope(world.world());
        return f();
    }
    // Returns false if the first scene does not load, the lobby is not reached or the player id is
    // empty. The id is read only once the lobby is there.
    bool SignIn() {
        if (!world.LoadFirstScene() || !world.UntilScene("Lobby")) return false;
        return In([&] {
            id = Quillory::MyPlayerInfo::PlayerId();
            // Past the first match: the rotation's slots are the player's.
            auto& inventory = Quillory::InventoryManager::Instance();
            inventory.Obtain(Quillory::ItemParams::Create(Quillory::GameModesSelection::GameModeSlotsController::kGameModesItemId, 1),
                             nullptr, Quillory::ItemObtainSource::None);
            return !id.empty();
        });
    }
    Testing::ClientWorld world;
    std::string id;
};

// Steps both clients in turn, in real time, until pred holds. The limit only guards against a
// hang: the server's answers and the clients' own waits follow the wall clock, which a loaded
// machine (the sanitizer suite beside other tests) stretches well past their usual few seconds.
bool All(std::initializer_list<Client*> clients, const std::function<bool()>& pred,
         std::chrono::seconds limit = std::chrono::seconds(60)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        // Checked before any stepping, so a condition that already holds returns at once and time
        // does not move on.
        if (pred()) return true;
        // Short turns keep the clients close together: with two of them, each waits about 4 ms for
        // the other, so neither falls far behind the server's messages.
        for (Client* c : clients) Testing::StepRealtimeFor(c->world.test(), std::chrono::milliseconds(4));
    }
    // The last round of steps may have fulfilled the condition just as the limit passed, so it is
    // tested once more.
    return pred();
}
bool Both(Client& a, Client& b, const std::function<bool()>& pred, std::chrono::seconds limit = std::chrono::seconds(60)) {
    return All({&a, &b}, pred, limit);
}

// Gives each test two signed-in clients and a server with a duo rotation and group matchmaking. A
// test that needs other server behaviour sends a further command before the step that depends on
// it.
class PartyRoad : public ::testing::Test {
protected:
    // The rotation is configured before either client signs in, so neither of them starts with
    // other modes. A failed ASSERT here makes gtest skip the test body.
    void SetUp() override {
        ASSERT_TRUE(server.Running());
        ASSERT_TRUE(server.Command(Json{{"cmd", "config"}, {"name", "GameModes_v_1"}, {"val", DuoModes()}}));
        // The squad's two searches are the room's only requests: the wait closes it.
        ASSERT_TRUE(server.Command(Json{{"cmd", "mm"}, {"mode", "group"}, {"waitMs", 1500}}));
        ASSERT_TRUE(a.SignIn());
        ASSERT_TRUE(b.SignIn());
    }
    // The controller may not exist yet while a client is still starting. That counts as no slot,
    // so this can be polled from the beginning.
    static bool HasTeamSlot(Client& c) {
        return c.In([] {
            const auto* slots = Quillory::GameModesSelection::GameModeSlotsController::Existing();
            return slots && slots->HasTeamSlot();
        });
    }
    // A invites B, B accepts: both are in the squad with its chat joined.
    void FormSquad() {
        // An invitation counts only once the invitee's rotation offers a team slot.
        ASSERT_TRUE(Both(a, b, [&] { return HasTeamSlot(b); }));
        a.In([&] { SquadController::InvitePlayers({b.id}); });
        // B can accept only what has reached it, so the invitation must be pending there first.
        // Accepting right after the invite would race with the server.
        ASSERT_TRUE(Both(a, b, [&] { return b.In([] { return SquadController::PendingInvitation().has_value(); }); }));
        EXPECT_EQ(b.In([] { return SquadController::PendingInvitation()->inviterId; }), a.id);
        b.In([] { return SquadController::AcceptInvitation(); });
        // The member count and the chat room become available separately. Both are awaited because
        // the tests use ChatRoom() without checking it again.
        auto ready = [](Client& c) {
            return c.In([] { return SquadController::MemberCount() == 2 && SquadController::ChatRoom() != nullptr; });
        };
        ASSERT_TRUE(Both(a, b, [&] { return ready(a) && ready(b); }));
    }
    bool Searching(Client& c) { return c.In([] { return Quillory::MatchmakingController::IsSearching(); }); }
    // The status of a member as client c sees it. The two clients can disagree for a while: what B
    // reports shows up on A only after the server has passed it on.
    SquadMemberStatus StatusOf(Client& c, const std::string& id) {
        return c.In([&] { return SquadController::Current().GetMember(id); });
    }

    // Declared before the clients because both keep its address: members are built in this order
    // and destroyed in reverse, so the server is there for the whole life of a and b.
    Testing::DevServer server{{"--game"}};
    Client a{server};
    Client b{server};
};

TEST_F(PartyRoad, TwoClientsFormASquadTalkAndSearchTogether) {
    // The windows in front of the master's lobby close when the squad gets its second member.
    using Quillory::Clans::ClansMainWindow;
    using Quillory::Friends::FriendsWindowController;
    using Quillory::Lobby::LeaderboardsUI;
    // Asks about the current world's windows, so it must be called inside In.
    auto anyShown = [] { return LeaderboardsUI::IsShown() || FriendsWindowController::IsShown() || ClansMainWindow::IsOpen(); };
    a.In([] {
        LeaderboardsUI::Show();
        FriendsWindowController::Show();
        ClansMainWindow::Open();
    });
    // All three windows have to be seen open first. Otherwise the check after FormSquad could pass
    // for windows that had never opened.
    ASSERT_TRUE(Both(a, b, [&] {
        return a.In([] { return LeaderboardsUI::IsShown() && FriendsWindowController::IsShown() && ClansMainWindow::IsOpen(); });
    }));
    // An ASSERT inside FormSquad leaves only that helper. This wrapper turns its failure into one
    // that stops the test as well.
    ASSERT_NO_FATAL_FAILURE(FormSquad());
    EXPECT_TRUE(Both(a, b, [&] { return a.In([&] { return !anyShown(); }); }));
    for (Client* c : {&a, &b}) {
        c->In([&] {
            // Both clients must agree that A, who sent the invitation, is the master: true on A
            // and false on B.
            EXPECT_TRUE(SquadController::IsSquadMaster() == (c == &a));
            EXPECT_EQ(SquadController::MemberIds().front(), c->id);  // the local player first
            EXPECT_EQ(SquadController::Current().master, a.id);
            auto* stage = Engine::World::Current().FindObjectOfType<Quillory::UI::SquadCharactersPreview>(true);
            // Stops before the null pointer is used. It leaves only this lambda, so the loop still
            // goes on to the other client.
            ASSERT_NE(stage, nullptr);
            EXPECT_TRUE(stage->gameObject()->activeInHierarchy());
            EXPECT_EQ(stage->MemberIndices().size(), 2u);
        });
    }
    // B reports its own status, so this wait shows that the report has gone through the server to
    // A before anyone becomes ready.
    ASSERT_TRUE(Both(a, b, [&] { return StatusOf(a, b.id) == SquadMemberStatus::InLobby; }));

    // A chat message from A reaches B's squad room.
    a.In([] { Quillory::Chat::ChatSystemController::SendMessage(SquadController::ChatRoom()->ChatId(), "meow"); });
    ASSERT_TRUE(Both(a, b, [&] { return b.In([] { return !SquadController::ChatRoom()->Messages().empty(); }); }));
    b.In([&] {
        const auto& m = *SquadController::ChatRoom()->Messages().front();
        EXPECT_EQ(m.Text, "meow");
        EXPECT_EQ(m.SenderId.value_or(""), a.id);
        EXPECT_FALSE(m.IsMine());
    });

    // Both ready: each searches with the squad, and both get the same room.
    for (Client* c : {&a, &b}) c->In([] { SquadController::SetMyStatus(SquadMemberStatus::Ready); });
    ASSERT_TRUE(Both(a, b, [&] { return Searching(a) && Searching(b); }));
    const auto requests = server.Events("mm_add");
    // At least two, one from each client. Whatever the number, the loop below holds every request
    // to a team of two and both squad members.
    ASSERT_GE(requests.size(), 2u);
    for (const auto& r : requests) {
        EXPECT_EQ(r["data"]["tm_cnt"], 2);
        EXPECT_EQ(r["data"]["sqd"].size(), 2u);
    }
    // Each room reply inside the squad is answered with MatchFounded.
    auto found = [&] {
        size_t n = 0;
        // Counts the reports that carry 5, the value MatchFounded is sent as.
        for (const auto& e : server.Events("update_party_player")) n += e["data"]["ready"] == 5 ? 1 : 0;
        return n;
    };
    ASSERT_TRUE(Both(a, b, [&] { return found() >= 2; }));
    // Read only after both reports are in, so neither client can still be without its room when
    // the two ids are compared.
    const std::string room = a.In([] { return Quillory::MatchmakingController::FoundRoomId(); });
    EXPECT_FALSE(room.empty());
    EXPECT_EQ(b.In([] { return Quillory::MatchmakingController::FoundRoomId(); }), room);
}

// A's quick message from the lobby's squad chat and a cat suggestion reach B: the squad's data, the
// room and the bubbles over the members on B's stage.
TEST_F(PartyRoad, QuickMessagesAndCatSuggestionsReachTheOtherClient) {
    ASSERT_NO_FATAL_FAILURE(FormSquad());
    // Goes through the real panels, from the control panel to its chat panel to the quick message,
    // and clicks there. A missing link gives false, so the ASSERT below fails the test instead of
    // a null pointer crashing it.
    const bool sent = a.In([] {
        auto* panel = Engine::World::Current().FindObjectOfType<Quillory::Party::SquadControlPanel>(true);
        auto* chat = panel ? panel->squadChatPanel.Get() : nullptr;
        auto* quick = chat ? chat->gameObject()->GetComponentInChildren<Quillory::Party::Chat::ChatSquadShortMessage>(true) : nullptr;
        if (!quick) return false;
        quick->U_Click();
        return true;
    });
    ASSERT_TRUE(sent);
    const std::string cat = "10002";
    a.In([&] { Quillory::Party::SquadSuggestCat::Show(b.id); });
    a.In([&] {
        auto* window = Quillory::Party::SquadSuggestCat::Instance();
        ASSERT_NE(window, nullptr);
        // Only the index is filled in. It is the number that must arrive at B as the suggested
        // cat.
        Quillory::Lobby::CatShortInfo choice;
        choice.Index = std::stoi(cat);
        window->OnCatChosen(choice);
        EXPECT_FALSE(window->gameObject()->activeSelf());
    });
    // The quick message, the suggestion and the chat entry may arrive in different pushes, so all
    // of them are awaited. Suggestions are keyed first by the member they are for and then by the
    // one who made them: here b.id, then a.id.
    auto arrived = [&] {
        return b.In([&] {
            const auto& data = SquadController::Current().data;
            const auto rec = data.catRecommendations.find(b.id);
            return data.shortMessages.count(a.id) > 0 && rec != data.catRecommendations.end() && rec->second.count(a.id) > 0 &&
                   SquadController::ChatRoom() && !SquadController::ChatRoom()->Messages().empty();
        });
    };
    ASSERT_TRUE(Both(a, b, arrived));
    b.In([&] {
        const auto& data = SquadController::Current().data;
        // The squad's data holds the text that Localization::Get returns for the key, while the
        // chat room below keeps the key itself.
        EXPECT_EQ(data.shortMessages.at(a.id), Localisation::Localization::Get("l_s_c_1"));
        EXPECT_EQ(data.catRecommendations.at(b.id).at(a.id), std::stoi(cat));
        EXPECT_EQ(SquadController::ChatRoom()->Messages().back()->Text, "l_s_c_1");
        // B's stage: the quick message over A, the suggested cat over B's own element.
        bool message = false, suggestion = false;
        // There can be a bubble for each member, so the results are collected with "or" over all
        // roots: one match on the right member is enough, and the others do not matter.
        for (auto* root : Engine::World::Current().RootObjects()) {
            for (auto* bubble : root->GetComponentsInChildren<Quillory::Party::SquadShortMessageBubbleElement>(true))
                message = message || (bubble->MemberId() == a.id && bubble->gameObject()->activeSelf());
            for (auto* bubble : root->GetComponentsInChildren<Quillory::Party::SquadCatRecomendationPanel>(true))
                suggestion = suggestion || (bubble->MemberId() == b.id && bubble->ShownCat() == std::stoi(cat));
        }
        EXPECT_TRUE(message);
        EXPECT_TRUE(suggestion);
    });
}

TEST_F(PartyRoad, TheMastersStopCancelsBothSearchesAndAMemberLeavingEndsTheSquad) {
    // Replaces the matchmaking mode from SetUp before anyone searches, so that the searches are
    // still running when the master stops them.
    ASSERT_TRUE(server.Command(Json{{"cmd", "mm"}, {"mode", "silent"}}));
    ASSERT_NO_FATAL_FAILURE(FormSquad());
    for (Client* c : {&a, &b}) c->In([] { SquadController::SetMyStatus(SquadMemberStatus::Ready); });
    ASSERT_TRUE(Both(a, b, [&] { return Searching(a) && Searching(b); }));
    // Only A cancels. B's search has to end through the squad, which is what the next wait checks.
    a.In([] { Quillory::GameConnectionController::Instance()->CancelStartGame(); });
    ASSERT_TRUE(Both(a, b, [&] { return !Searching(a) && !Searching(b); }));
    ASSERT_TRUE(Both(a, b, [&] { return StatusOf(a, b.id) == SquadMemberStatus::InLobby; }));
    EXPECT_EQ(StatusOf(b, b.id), SquadMemberStatus::InLobby);
    // Each client withdraws its own request, which makes at least two.
    EXPECT_GE(server.CountEvents("mm_remove"), 2u);

    b.In([] { SquadController::LeaveCurrent(); });
    // B was the only other member, so its leaving must end the squad on A as well, without any
    // action there.
    ASSERT_TRUE(Both(a, b, [&] { return !a.In([] { return SquadController::IsInSquad(); }); }));
    EXPECT_FALSE(b.In([] { return SquadController::IsInSquad(); }));
    EXPECT_TRUE(b.In([] { return Quillory::Chat::ChatSystemController::Rooms().empty(); }));
}

TEST_F(PartyRoad, ALoneMasterLeavesAfterTheWaitAndASquadEndsAtItsExpiry) {
    ASSERT_TRUE(Both(a, b, [&] { return HasTeamSlot(b); }));
    a.In([&] { SquadController::InvitePlayers({b.id}); });
    // Inviting is enough to put A into a squad of its own as master, before B has answered.
    ASSERT_TRUE(Both(a, b, [&] { return a.In([] { return SquadController::IsSquadMaster(); }); }));
    const std::string lone = a.In([] { return SquadController::Current().id; });
    // B neither accepts nor declines, so only A's own wait can end this squad.
    ASSERT_TRUE(Both(a, b, [&] { return !a.In([] { return SquadController::IsInSquad(); }); }));
    EXPECT_TRUE(a.In([&] { return SquadController::HasLeft(lone); }));
    // Clears the invitation to the squad that has ended. Otherwise FormSquad could find it still
    // pending and accept it in place of the new one.
    b.In([] { SquadController::DeclineInvitation(); });

    ASSERT_NO_FATAL_FAILURE(FormSquad());
    const std::string id = a.In([] { return SquadController::Current().id; });
    // An expiry of one second after the epoch is long past, so both clients must leave as soon as
    // they learn of it.
    ASSERT_TRUE(server.Command(Json{{"cmd", "party_set"}, {"lobby_id", id}, {"del_time", 1}}));
    ASSERT_TRUE(Both(a, b, [&] {
        return !a.In([] { return SquadController::IsInSquad(); }) && !b.In([] { return SquadController::IsInSquad(); });
    }));
}

TEST_F(PartyRoad, AFullSquadErrorIsShownAndJoinsNothing) {
    // Prepares the server's answer to join_party in advance, so B's acceptance below meets the
    // error without a squad that is really full.
    ASSERT_TRUE(server.Command(Json{{"cmd", "party_reply"}, {"event", "join_party"}, {"data", {{"err_code", 1740}}}}));
    ASSERT_TRUE(Both(a, b, [&] { return HasTeamSlot(b); }));
    a.In([&] { SquadController::InvitePlayers({b.id}); });
    ASSERT_TRUE(Both(a, b, [&] { return b.In([] { return SquadController::PendingInvitation().has_value(); }); }));
    b.In([] { return SquadController::AcceptInvitation(); });
    ASSERT_TRUE(Both(a, b, [&] {
        // Compares the text and not just the presence of a dialog, so an unrelated confirmation
        // does not end the wait.
        return b.In([] {
            const auto& shown = Quillory::Lobby::LobbyController::ShownConfirmation();
            return shown.has_value() && shown->text == Localisation::Localization::Get("key_0061");
        });
    }));
    EXPECT_FALSE(b.In([] { return SquadController::IsInSquad(); }));
}

// An invitation while alone in a new squad leaves that squad and shows the invitation; one while in
// a squad of two is ignored.
TEST_F(PartyRoad, AnInvitationWhileAloneLeavesThatSquadAndOneInASquadOfTwoIsIgnored) {
    // Local to this test, so it is destroyed before the fixture's server. The waits that use Both
    // do not step it.
    Client c{server};
    ASSERT_TRUE(c.SignIn());
    ASSERT_TRUE(All({&a, &b, &c}, [&] { return HasTeamSlot(a) && HasTeamSlot(b); }));
    a.In([&] { SquadController::InvitePlayers({b.id}); });
    ASSERT_TRUE(Both(a, b, [&] { return a.In([] { return SquadController::IsSquadMaster(); }); }));
    const std::string lone = a.In([] { return SquadController::Current().id; });
    // A has invited B but is still alone, the state in which a foreign invitation may pull it out
    // of its squad.
    EXPECT_EQ(a.In([] { return SquadController::MemberCount(); }), 1);

    b.In([&] { SquadController::InvitePlayers({a.id}); });
    auto invitedBy = [](Client& to, const std::string& from) {
        return to.In([&] {
            const auto& pending = SquadController::PendingInvitation();
            return pending.has_value() && pending->inviterId == from;
        });
    };
    ASSERT_TRUE(Both(a, b, [&] { return invitedBy(a, b.id); }));
    // A has left its own squad as soon as the invitation shows, before it accepts anything.
    EXPECT_TRUE(a.In([&] { return !SquadController::IsInSquad() && SquadController::HasLeft(lone); }));
    a.In([] { return SquadController::AcceptInvitation(); });
    auto inTwo = [](Client& x) { return x.In([] { return SquadController::MemberCount() == 2; }); };
    ASSERT_TRUE(Both(a, b, [&] { return inTwo(a) && inTwo(b); }));
    // A joined B's squad, so B is the master, although A was the first to invite.
    EXPECT_EQ(a.In([] { return SquadController::Current().master; }), b.id);

    c.In([&] { SquadController::InvitePlayers({a.id}); });
    ASSERT_TRUE(All({&a, &b, &c}, [&] { return c.In([] { return SquadController::IsSquadMaster(); }); }));
    // Nothing signals that an invitation was ignored. One second of stepping all three clients
    // gives it time to arrive, and only then does its absence mean something. The result of All is
    // not needed, since its condition just measures the time.
    const auto settle = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    All({&a, &b, &c}, [&] { return std::chrono::steady_clock::now() > settle; });
    EXPECT_FALSE(invitedBy(a, c.id));
    EXPECT_TRUE(inTwo(a));
    EXPECT_EQ(a.In([] { return SquadController::Current().master; }), b.id);
}

}  // namespace
