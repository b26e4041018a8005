/*
 * Runs two complete clients against one local server and checks that what one player does to a
 * clan becomes visible to the other. Each Player owns a ClientWorld, and the static service and
 * controller accessors are used inside an Engine::World::Scope that names whose world is meant.
 * Actions go out through ClansService and are answered later, so the test waits with Until or
 * Fetch before it looks at a result. The steps build on each other: the clan, the join request and
 * the membership made early are needed by what follows, which is why the waits are ASSERTs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lobby/MyPlayerProfileWindow.h"
#include "lobby/players/LeaderboardsController.h"
#include "lobby/players/LeaderboardsUI.h"
#include "net/ServerEvents.h"
#include "net/WebSocketCallbacks.h"
#include "net/storage/PrefsStorage.h"
#include "platform/engine/World.h"
#include "progress/catalog/ItemObtainSource.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/catalog/ItemParams.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"
#include "social/chat/ClanChatMessages.h"
#include "social/chat/ClanLocalStore.h"
#include "social/clans/ClansController.h"
#include "social/clans/ClansService.h"
#include "social/clans/FullServerClan.h"
#include "support/ClientWorld.h"
#include "support/DevServer.h"
#include "support/TestGrants.h"

namespace {

using Engine::Json;
using namespace Quillory::Clans;

// One signed-in client in the lobby, raised to the clans level, that applies the replies to its
// full-clan requests as the clans window does.
struct Player {
    explicit Player(Testing::DevServer& server) : client(Options(server)) {}
    // Static because it runs in the initialiser of client, before the Player's own members exist.
    static Testing::ClientWorld::Options Options(Testing::DevServer& server) {
        Testing::ClientWorld::Options o;
        // The client is given a pointer, so the server has to outlive it; the test declares the
        // server before both players, and locals are destroyed in reverse order.
        o.server = &server;
        return o;
    }
    // Must succeed before id or the clan helpers are used. It reports failure by its result, so
    // that the caller's ASSERT can end the test.
    bool Start() {
        if (!client.LoadFirstScene() || !client.UntilScene("Lobby")) return false;
        Engine::World::Scope scope(client.world());
        id = Quillory::MyPlayerInfo::PlayerId();
        // The level has to be granted before the comparison with UnlockLevel at the end of Start.
        Testing::GrantClansLevel();
        // Registered in this client's scope. Without this handler the replies to Fetch would not
        // be parsed into the controller. It captures nothing and looks the controller up when the
        // reply arrives, so a reply without a controller is dropped.
        Quillory::WebSocketCallbacks::AddCallback(
            std::string(Quillory::ServerEvents::GetFullClan),
            Quillory::WebSocketCallback([](const Json* data, const Quillory::SocketPayload&, const Quillory::SocketAttachments&) {
                FullServerClan parser;
                if (auto* c = ClansController::Instance()) c->ApplyClanUpdate(data, &parser);
            }));
        return Quillory::Player::MyPlayerInfo::Level() >= ClansController::UnlockLevel() &&
               ClansController::Instance() && ClansController::Instance()->IsReady();
    }
    // Asks for the full clan until the condition holds.
    bool Fetch(const std::function<bool()>& until) {
        Engine::World::Scope scope(client.world());
        ClansService::Instance().FullClanRequests().RequestFullClan();
        return client.Until(until);
    }
    // Opens its own scope, so it can be called from a wait condition or from outside any scope.
    // The result is null while the player has no clan.
    std::shared_ptr<Clan> Own() {
        Engine::World::Scope scope(client.world());
        return ClansController::CurrentClan();
    }
    Testing::ClientWorld client;
    std::string id;
};

// No clan counts as zero members, so a wait for a count can start before the clan has arrived.
size_t Members(const std::shared_ptr<Clan>& clan) { return clan ? clan->Members().size() : 0; }

// Two players on the local server: A creates an invite-only clan, B finds it and asks, A accepts,
// both hold the clan of two (and B's own profile shows it), B's chat message reaches A, A promotes
// B, B leaves; the clans board lists the clan; the asks and the leave went out as event 32 in
// batches of the Clan operation.
TEST(ClansRoad, CreateAskAcceptChatPromoteLeave) {
    Testing::DevServer server({"--game"});
    ASSERT_TRUE(server.Running());
    Player a(server);
    Player b(server);
    ASSERT_TRUE(a.Start());
    ASSERT_TRUE(b.Start());

    {
        Engine::World::Scope scope(a.client.world());
        // The Invites type is what makes B go through Ask and A through Accept below.
        ClansService::Instance().Create().Create("Whiskers", 1, "DE", "purr", Clan::ClanType::Invites, 0);
    }
    ASSERT_TRUE(a.client.Until([&] { return a.Own() != nullptr; }));
    // Kept as a string so that later checks compare with the id from creation, not with whatever
    // clan is current by then.
    const std::string clanId = a.Own()->Id();
    EXPECT_TRUE(a.Own()->IsCreator(a.id));

    std::vector<std::string> found;
    {
        Engine::World::Scope scope(b.client.world());
        // The handler is connected before the search is sent, so the result cannot be missed;
        // Detach leaves it connected after this statement, for the wait below.
        ClanTextSearchRequest::ClansFound().Add([&](const ClanListRequest::ClanList& clans) {
            for (const auto& c : clans) found.push_back(c->Id());
        }).Detach();
        // Part of the name in lower case must be enough to find "Whiskers".
        ClansService::Instance().TextSearch().Search("whisk");
    }
    ASSERT_TRUE(b.client.Until([&] { return !found.empty(); }));
    EXPECT_EQ(found, std::vector<std::string>{clanId});
    bool asked = false;
    {
        Engine::World::Scope scope(b.client.world());
        ClanJoinRequests::AskSucceeded().Add([&] { asked = true; }).Detach();
        ClansService::Instance().JoinRequests().Ask(clanId, Quillory::Player::MyPlayerInfo::Nickname(), "");
    }
    ASSERT_TRUE(b.client.Until([&] { return asked; }));

    ASSERT_TRUE(a.Fetch([&] { return a.Own() && !a.Own()->Requests().empty(); }));
    EXPECT_EQ(a.Own()->Requests()[0].id, b.id);
    {
        Engine::World::Scope scope(a.client.world());
        // Nothing is fetched for A afterwards: the second member has to reach A through the
        // traffic that accepting causes.
        ClansService::Instance().JoinRequests().Accept(b.id, ClansController::CurrentClan());
    }
    ASSERT_TRUE(a.client.Until([&] { return Members(a.Own()) == 2; }));
    EXPECT_TRUE(a.Own()->Requests().empty());
    ASSERT_TRUE(b.Fetch([&] { return Members(b.Own()) == 2; }));
    EXPECT_EQ(b.Own()->Id(), clanId);
    {
        Engine::World::Scope scope(b.client.world());
        const auto block = Quillory::Lobby::MyPlayerProfileWindow::GetLinks().currentClan();
        ASSERT_TRUE(block);
        EXPECT_EQ(block->name, "Whiskers");
        EXPECT_EQ(block->role, ClanMember::RoleLabel(ClanMember::Role::Member));
        EXPECT_EQ(block->logo, ClansController::CurrentClan()->Logo());
        ASSERT_TRUE(Quillory::Chat::ClanChatMessages::Instance().Compose("hello cats", true));
    }
    // Waits until the message has left B's pending list, because A's single fetch below would come
    // too early if it were still queued.
    ASSERT_TRUE(b.client.Until([&] {
        Engine::World::Scope scope(b.client.world());
        return Quillory::Chat::ClanLocalStore::Instance().PendingMessages().empty();
    }));
    auto heard = [&] {
        Engine::World::Scope scope(a.client.world());
        for (const auto& m : Quillory::Chat::ClanLocalStore::Instance().Messages())
            if (m->TextMessage == "hello cats" && m->SenderID == b.id) return true;
        return false;
    };
    ASSERT_TRUE(a.Fetch(heard));

    bool promoted = false;
    {
        Engine::World::Scope scope(a.client.world());
        // The handler assigns the comparison, so a role change of some other player would not
        // count as the promotion.
        ClanRoleChangeRequest::RoleChanged().Add([&](const RoleChangeArgs& args) { promoted = args.playerId == b.id; }).Detach();
        ClansService::Instance().RoleChange().ChangeRole(ClanMember::Role::Admin, b.id, ClansController::CurrentClan());
    }
    ASSERT_TRUE(a.client.Until([&] { return promoted; }));
    ASSERT_TRUE(b.Fetch([&] {
        Engine::World::Scope scope(b.client.world());
        return ClansController::HasRole(b.id, ClanMember::Role::Admin);
    }));
    {
        Engine::World::Scope scope(b.client.world());
        ClansService::Instance().KickedPlayers().Leave(ClansController::CurrentClan());
    }
    ASSERT_TRUE(b.client.Until([&] { return b.Own() == nullptr; }));
    {
        Engine::World::Scope scope(b.client.world());
        // Leaving overwrites the cached clan with an empty JSON object instead of keeping the old
        // clan under B's key.
        EXPECT_EQ(Quillory::PrefsStorage::Instance().GetStringOrEmpty(ClansController::CacheKey(b.id)), "{}");
        EXPECT_FALSE(Quillory::Lobby::MyPlayerProfileWindow::GetLinks().currentClan());
    }
    ASSERT_TRUE(a.Fetch([&] { return Members(a.Own()) == 1; }));

    // The clans board: B (no clan now) sees it in the list; A's own clan is its local row.
    std::vector<Quillory::Lobby::ClansLeaderboardClan> board;
    {
        Engine::World::Scope scope(b.client.world());
        Quillory::Lobby::LeaderboardsController::AddClansLeaderboardReceived(
            [&](const std::string&, const std::vector<Quillory::Lobby::ClansLeaderboardClan>& clans) { board = clans; }).Detach();
        Quillory::Lobby::LeaderboardsController::RequestClansLeaderboard("ALL");
    }
    ASSERT_TRUE(b.client.Until([&] { return !board.empty(); }));
    EXPECT_EQ(board[0].id, clanId);
    EXPECT_EQ(board[0].members, 1);
    {
        Engine::World::Scope scope(a.client.world());
        const auto local = Quillory::Lobby::LeaderboardsUI::GetLinks().localClan();
        ASSERT_TRUE(local);
        EXPECT_EQ(local->name, "Whiskers");
        EXPECT_EQ(Quillory::Lobby::LeaderboardsController::GetLinks().localClanId(), clanId);
    }

    // Event 32 reached the server in batches of the Clan operation: B's ask and B's leave.
    auto clanEvents = [&](const std::string& player) {
        size_t n = 0;
        if (!server.Command(Json{{"cmd", "analytics_log"}, {"player", player}})) return n;
        const auto reports = server.Reports("analytics_log");
        // Each poll may add a report, and the last one answers the newest command.
        if (reports.empty()) return n;
        for (const auto& r : reports.back()["records"])
            if (r.value("eid", Json()).dump() == "32" || r.value("eid", Json()) == "32") ++n;
        return n;
    };
    // Events go out in batches, not at once, so this wait gets an explicit limit of 30 seconds.
    ASSERT_TRUE(b.client.Until([&] { return clanEvents(b.id) >= 2; }, std::chrono::seconds(30)));
}

}  // namespace
