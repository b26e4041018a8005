#include <gtest/gtest.h>

#include "match/room/PhotonEventsHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/realtime/RealtimeClient.h"
#include "support/TestHub.h"

using namespace Quillory::Match;
using Events = PhotonEventsHandler::Events;

namespace {

TEST(PhotonEventsHandler, NothingArrivesBeforeTheHubExistsAndDoubleAddsCallTwice) {
    Testing::TestHub rig;
    auto& a = rig.AddClient();
    auto& b = rig.AddClient();
    Engine::World::Scope scope(a.world());
    int joined = 0;
    int entered = 0;
    int marker = 0;
    const auto key = Engine::EventKey::Of(&marker);
    PhotonEventsHandler::AddHandler(&Events::joinedRoom, key, [&] { ++joined; });
    ASSERT_TRUE(rig.ConnectAndJoin(0, "r"));
    EXPECT_EQ(joined, 0);  // no hub yet

    a.world().CreateGameObject("Hub")->AddComponent<PhotonEventsHandler>();
    PhotonEventsHandler::AddHandler(&Events::playerEntered, key, [&](const Realtime::RealtimePlayer&) { ++entered; });
    PhotonEventsHandler::AddHandler(&Events::playerEntered, key, [&](const Realtime::RealtimePlayer&) { ++entered; });
    ASSERT_TRUE(rig.ConnectAndJoin(1, "r"));
    rig.Step(2);
    EXPECT_EQ(entered, 2);

    EXPECT_TRUE(PhotonEventsHandler::RemoveHandler(&Events::playerEntered, key));
    Engine::World::Scope bs(b.world());
    Realtime::RealtimeClient::Of(b.world()).LeaveRoom();
    rig.Step(2);
    ASSERT_TRUE(rig.ConnectAndJoin(1, "r"));
    rig.Step(2);
    EXPECT_EQ(entered, 3);
}

TEST(PhotonEventsHandler, EventsArePerWorld) {
    Testing::TestHub rig;
    auto& a = rig.AddClient();
    auto& b = rig.AddClient();
    int inA = 0;
    int inB = 0;
    {
        Engine::World::Scope s(a.world());
        a.world().CreateGameObject("Hub")->AddComponent<PhotonEventsHandler>();
        PhotonEventsHandler::Get().joinedRoom.Add([&] { ++inA; }).Detach();
    }
    {
        Engine::World::Scope s(b.world());
        b.world().CreateGameObject("Hub")->AddComponent<PhotonEventsHandler>();
        PhotonEventsHandler::Get().joinedRoom.Add([&] { ++inB; }).Detach();
    }
    ASSERT_TRUE(rig.ConnectAndJoin(1, "r"));
    EXPECT_EQ(inA, 0);
    EXPECT_EQ(inB, 1);
}

}  // namespace
