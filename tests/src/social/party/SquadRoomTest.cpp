/*
 * Runs two squad members against one realtime hub and checks at which squad status they enter a
 * room. Each client has its own world with its own squad controller and matchmaking state. After
 * both have connected, the same status goes to each world through the web socket callbacks, and
 * the hub is stepped to let joins happen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "modes/matchmaking/MatchmakingController.h"
#include "net/WebSocketCallbacks.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "social/party/SquadController.h"
#include "support/TestHub.h"

using Engine::Json;
using Quillory::Party::SquadController;

namespace {

// Drops what the controller sends, so the statuses pushed by the test are the only ones to arrive.
struct Silent : Quillory::Party::ISquadTransport {
    void Send(const std::string&, Json) override {}
    void Subscribe(const std::string&) override {}
};

// Two squad members on one in-process realtime hub, each with the room the matchmaking found: the
// room is joined only once every member reports it found.
TEST(SquadRoom, BothMembersJoinTheFoundRoomOnceEveryoneHasFoundIt) {
    Testing::TestHub hub;
    const std::vector<std::string> ids{"1005", "1012"};
    for (const auto& id : ids) {
        auto& world = hub.AddClient();
        // Makes this client's world the current one until the end of the loop body, so the setup
        // below lands in that world and not in the other member's.
        Engine::World::Scope scope(world.world());
        Quillory::MyPlayerInfo::SetPlayerId(id);
        SquadController::SetTransport(std::make_unique<Silent>());
        SquadController::EnsureInstance();
        SquadController::RegisterCallbacks();
        auto& mm = Quillory::MatchmakingController::S();
        mm.links.matchControllerExists = [] { return true; };
        mm.links.joinNewGame = [](const std::string& room, int32_t) {
            // Looks up the client at the time of the call, so whichever world is current then
            // joins with its own client.
            Realtime::RealtimeClient::Of(Engine::World::Current()).JoinOrCreateRoom(room);
        };
        // The matchmaking's answer, as a squad member keeps it until the others have theirs.
        mm.roomId = "mm-room-7";
        mm.team = 1;
        mm.rn = 1;
        mm.pc = 2;
    }
    for (size_t i = 0; i < 2; ++i) {
        auto& c = hub.Client(i);
        ASSERT_TRUE(c.ConnectToRegion("sa", "0.1"));
    }
    ASSERT_TRUE(hub.StepUntil([&] { return hub.Client(0).IsConnectedAndReady() && hub.Client(1).IsConnectedAndReady(); }, 20));

    auto push = [&](Json ready) {
        const Json status{{"id", "sq-1"},       {"name", ""},     {"master", "1005"},  {"start", 0},
                          {"players", ids},     {"del_time", 4000000000LL}, {"params", Json::object()},
                          {"data", {{"ready", ready}}}};
        for (size_t i = 0; i < 2; ++i) {
            Engine::World::Scope scope(hub.World(i).world());
            Quillory::WebSocketCallbacks::Fire("party_status", &status, nullptr, {});
        }
        hub.Step(10);
    };
    // 2 is Ready, so 1012 has not reported a room yet. The steps inside push give a premature join
    // time to show before the checks.
    push(Json{{"1005", 5}, {"1012", 2}});
    EXPECT_FALSE(hub.Client(0).InRoom());
    EXPECT_FALSE(hub.Client(1).InRoom());
    push(Json{{"1005", 5}, {"1012", 5}});
    ASSERT_TRUE(hub.StepUntil([&] { return hub.Client(0).InRoom() && hub.Client(1).InRoom(); }, 30));
    EXPECT_EQ(hub.Client(0).CurrentRoom()->name, "mm-room-7");
    EXPECT_EQ(hub.Client(1).CurrentRoom()->name, "mm-room-7");
}

}  // namespace
