/*
 * Three clients join one room, each with a match controller and a player that the others see as a
 * copy. The third announces that it has reconnected, and its peers answer with the health of their
 * own players. The test collects what arrives at the third client, sorted by the owner of the copy
 * it arrived on, and expects one message from each peer. The players must exist on all clients
 * before the announcement, as the answers travel through their views.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "match/player/network/INetworkPlayer.h"
#include "match/player/network/PlayerNetworkController.h"
#include "match/scene/GameController.h"
#include "match/scene/ILocalPlayerPlacement.h"
#include "match/scene/IMatchModeDriver.h"
#include "match/scene/IMatchSession.h"
#include "matchbase/RealtimeRpcCode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Services.h"
#include "platform/engine/Transform.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"
#include "support/TestHub.h"

using namespace Quillory::Match;
using Realtime::RealtimeTarget;

namespace {

struct Player : INetworkPlayer {
    std::string id;
    float health = 0;
    std::string PlayerId() const override { return id; }
    bool IsLocalPlayer() const override { return true; }
    float CurrentHealth() const override { return health; }
    INetworkWeapon* CurrentWeapon() override { return nullptr; }
    INetworkWeapon* WeaponById(int32_t) override { return nullptr; }
    Engine::Transform* mainTransform() const override { return nullptr; }
    int32_t ViewId() const override { return -1; }
    Engine::Event<glm::vec3, glm::quat>& PositionSetEvent() override { return positionSet; }
    Engine::Event<glm::vec3, glm::quat> positionSet;
};

// One client's neighbours of the match controller: player "p<actor>" of a room whose spawn points
// have arrived, its own player ready once it exists.
struct Neighbours : IMatchSession, IMatchModeDriver, ILocalPlayerPlacement {
    // Client and list are held by reference, so a player put into own later is seen here without
    // binding the services again.
    Neighbours(Realtime::RealtimeClient& c, std::vector<PlayerNetworkController*>& o, size_t i)
        : client(c), own(o), index(i) {}
    std::optional<LocalPlayerInfo> LocalPlayer() override {
        return GameController::LocalPlayerInfo{"p" + std::to_string(client.LocalActor()), "", "", "", 1, {}};
    }
    std::optional<int32_t> OwnerOfPlayer(const std::string& id) override {
        // The number after the "p" is the owner, so "p3" belongs to actor 3. Anything shorter or
        // with another first letter has no owner; the rest must begin with digits, since stoi
        // throws otherwise.
        if (id.size() < 2 || id[0] != 'p') return std::nullopt;
        return std::stoi(id.substr(1));
    }
    bool SpawnPointsReceived() override { return true; }
    std::optional<PlayerNetworkController*> LocalPlayerReady() override {
        // The slot is null until the test has instantiated this client's player. From then on it
        // is initialised before it is reported as ready.
        if (own[index]) own[index]->Initialize();
        return own[index];
    }
    Realtime::RealtimeClient& client;
    std::vector<PlayerNetworkController*>& own;
    size_t index;
};

TEST(ReconnectHealth, AReconnectingPlayerGetsOneHealthMessagePerPeer) {
    Testing::TestHub rig;
    constexpr size_t kClients = 3;
    // The controllers point at these entities, so each is allocated separately: growing the vector
    // moves the unique_ptrs but not the players.
    std::vector<std::unique_ptr<Player>> players;
    std::vector<PlayerNetworkController*> own(kClients, nullptr);
    std::vector<GameController*> gcs;
    std::map<int32_t, std::vector<float>> healthAtReconnector;  // by the copy's owner
    for (size_t i = 0; i < kClients; ++i) {
        auto& tw = rig.AddClient();
        Engine::World* w = &tw.world();
        auto& c = Realtime::RealtimeClient::Of(*w);
        // Runs for a client's own player and for the copies of the others. w and i are captured by
        // value because they change with each turn of the loop, whereas players and the health map
        // belong to the whole test.
        c.SetPrefabFactory([&, w, i](const std::string&, glm::vec3, glm::quat) {
            Engine::GameObject* go = w->CreateGameObject("Player");
            go->AddComponent<Realtime::RealtimeView>();
            auto* ctrl = go->AddComponent<PlayerNetworkController>();
            players.push_back(std::make_unique<Player>());
            ctrl->entity = players.back().get();
            // Only the last client, the one that reconnects, listens for health.
            if (i == kClients - 1) {
                ctrl->HealthReceived.Add([&healthAtReconnector, ctrl](float h) {
                    // The owner is read when the message arrives, because the view has only just
                    // been added when this handler is attached.
                    healthAtReconnector[ctrl->view->OwnerActor()].push_back(h);
                }).Detach();
            }
            return go;
        });
        auto* go = w->CreateGameObject("GameController");
        go->AddComponent<Realtime::RealtimeView>()->SetViewID(3);
        auto fakes = std::make_shared<Neighbours>(c, own, i);
        auto& services = Engine::Services::Of(*w);
        services.Bind<IMatchSession>(fakes);
        services.Bind<IMatchModeDriver>(fakes);
        services.Bind<ILocalPlayerPlacement>(fakes);
        gcs.push_back(go->AddComponent<GameController>());
    }
    // The joining order gives client i actor number i + 1, which the IDs and the expected map use.
    for (size_t i = 0; i < kClients; ++i) ASSERT_TRUE(rig.ConnectAndJoin(i, "gg"));
    for (size_t i = 0; i < kClients; ++i) {
        Engine::World::Scope s(rig.World(i).world());
        Engine::GameObject* go = rig.Client(i).Instantiate("Player", {}, glm::quat(1, 0, 0, 0));
        own[i] = go->GetComponent<PlayerNetworkController>();
        static_cast<Player*>(own[i]->entity.Get())->id = "p" + std::to_string(i + 1);
        // Set only on the owner's entity; the copies on other clients stay at 0. A 10 or 20 at the
        // third client must therefore have been sent by the owner.
        static_cast<Player*>(own[i]->entity.Get())->health = 10.0f * float(i + 1);
    }
    // Gives the copies time to appear on the other clients before the announcement goes out.
    rig.Step(4);
    {
        Engine::World::Scope s(rig.World(2).world());
        // Actor 3 announces its own ID, so sender and owner match when the peers look up "p3".
        gcs[2]->view->SendCall(Code(RealtimeRpcCode::PlayerReconnectInfoRPC), RealtimeTarget::Others, {std::string("p3")});
    }
    rig.Step(3);
    // A repeated message would show as a second number in a list, such as {10, 10}. There is no
    // entry for actor 3, which gets no health message for its own player.
    EXPECT_EQ(healthAtReconnector, (std::map<int32_t, std::vector<float>>{{1, {10.0f}}, {2, {20.0f}}}));
}

}  // namespace
