/*
 * Several clients in one room, each with its own GameController, agree on where players spawn. The
 * room owner's SynchColorRPC call carries a kind and a value; every controller handles it in its
 * own world and passes the result to its ISpawnZoneChoice, which here is a recorder. The first two
 * tests send such calls by hand, to check the agreement between teammates and the rule about who
 * may send. The fixture tests drive the controller's own methods for placing the player and
 * drawing the side. Teams must have reached all clients before a side is chosen, hence the steps
 * after SetTeam.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "match/player/entity/PlayerBaseEntity.h"
#include "match/room/RealtimePlayerProperties.h"
#include "match/scene/GameController.h"
#include "match/scene/ISpawnZoneChoice.h"
#include "matchbase/IRandomDraw.h"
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

// One client's spawn-zone choice: whether its selection exists, the option, the chosen point, and
// what the controller told it.
struct ZoneChoice : ISpawnZoneChoice {
    bool exists = false;
    // The callbacks default to doing nothing, so a test fills in only the ones it watches.
    std::function<bool()> specific = [] { return false; };
    std::function<void(bool)> mainChooser = [](bool) {};
    std::function<void(int32_t)> zone = [](int32_t) {};
    std::optional<SpawnPose> chosen;
    bool SpecificSpawnOption() override { return specific(); }
    std::optional<SpawnPose> ChosenSpawnPoint() override { return chosen; }
    bool SpawnSelectionExists() override { return exists; }
    void SetMainChooser(bool m) override { mainChooser(m); }
    void SetRespawnZone(int32_t z, const std::string&, const std::string&, bool) override { zone(z); }
};

// Holds a reference and not a copy: when a test changes the float it was built on, the next
// Random01 returns the new value. That float must live as long as draws can happen.
struct Draw : IRandomDraw {
    explicit Draw(const float& v) : value(v) {}
    float Random01() override { return value; }
    const float& value;
};

TEST(GameControllerRoom, TeammatesAgreeOnOneSpawnSideChooserForEitherFlag) {
    for (bool flag : {true, false}) {
        Testing::TestHub rig;
        std::vector<GameController*> gcs;
        // An empty optional means the client was never told, which is different from being told
        // false.
        std::vector<std::optional<bool>> main(2);
        for (size_t i = 0; i < 2; ++i) {
            auto& tw = rig.AddClient();
            auto* go = tw.world().CreateGameObject("GameController");
            auto* view = go->AddComponent<Realtime::RealtimeView>();
            // The view ID must be the same on both clients, since it is how a call finds the
            // matching controller on the other side.
            view->SetViewID(3);
            auto zones = std::make_shared<ZoneChoice>();
            zones->exists = true;
            // i is captured by value because the loop variable is gone by the time the controller
            // calls back, while main outlives the loop.
            zones->mainChooser = [&main, i](bool m) { main[i] = m; };
            Engine::Services::Of(tw.world()).Bind<ISpawnZoneChoice>(zones);
            gcs.push_back(go->AddComponent<GameController>());
        }
        // Joining in index order makes client 0 actor 1 and the room owner, which the send below
        // and the last check depend on.
        for (size_t i = 0; i < 2; ++i) ASSERT_TRUE(rig.ConnectAndJoin(i, "br"));
        for (size_t i = 0; i < 2; ++i) {
            Engine::World::Scope s(rig.World(i).world());
            RealtimePlayerProperties::SetTeam(rig.Client(i), rig.Client(i).LocalActor(), 2);
        }
        // Both clients must know both teams before the call arrives, as each works out its own
        // role from who its teammates are.
        rig.Step(3);
        {
            Engine::World::Scope s(rig.World(0).world());
            // The sender handles this call on the server's echo like everybody else, so main[0] is
            // filled only after the next steps.
            gcs[0]->view->SendCall(Code(RealtimeRpcCode::SynchColorRPC), RealtimeTarget::AllViaServerKept,
                                   {static_cast<int32_t>(SynchColorKind::SetRandomSpawnSelector), flag});
        }
        rig.Step(3);
        ASSERT_TRUE(main[0].has_value() && main[1].has_value());
        // Exactly one of the two teammates may be the chooser, whichever way the flag falls.
        EXPECT_NE(*main[0], *main[1]) << "flag " << flag;
        // With flag true, actor 1 is told false and actor 2 true; with flag false it is the other
        // way round.
        EXPECT_EQ(*main[0], !flag);  // actor 1 chooses when the flag is false
    }
}

// The spawn side and the respawn zones are the match rules' to say: a call from another player is
// dropped on every client, the room owner's reaches them.
TEST(GameControllerRoom, SpawnSideAndRespawnZonesComeOnlyFromTheRoomOwner) {
    Testing::TestHub rig;
    std::vector<GameController*> gcs;
    std::vector<std::vector<int32_t>> zones(2);
    for (size_t i = 0; i < 2; ++i) {
        auto& tw = rig.AddClient();
        auto* go = tw.world().CreateGameObject("GameController");
        go->AddComponent<Realtime::RealtimeView>()->SetViewID(3);
        auto choice = std::make_shared<ZoneChoice>();
        choice->zone = [&zones, i](int32_t zone) { zones[i].push_back(zone); };
        Engine::Services::Of(tw.world()).Bind<ISpawnZoneChoice>(choice);
        gcs.push_back(go->AddComponent<GameController>());
    }
    for (size_t i = 0; i < 2; ++i) ASSERT_TRUE(rig.ConnectAndJoin(i, "br"));
    rig.Step(3);
    auto send = [&](size_t from, int32_t zone) {
        Engine::World::Scope s(rig.World(from).world());
        gcs[from]->view->SendCall(Code(RealtimeRpcCode::SynchColorRPC), RealtimeTarget::Others,
                                  {static_cast<int32_t>(SynchColorKind::SetRespawnZoneButton), zone});
    };
    // Client 1 is not the room owner, so zone 7 must not show up at client 0. The log line proves
    // that the call arrived and was refused, and was not merely lost.
    send(1, 7);
    rig.Step(3);
    EXPECT_TRUE(zones[0].empty());
    EXPECT_TRUE(rig.World(0).HasLineContaining("not from the room owner or the room plugin"));
    send(0, 4);
    rig.Step(3);
    // The owner's zone 4 is the only entry. Zone 7 is missing here too, because Others leaves out
    // its own sender.
    EXPECT_EQ(zones[1], std::vector<int32_t>{4});
}

// Three clients in one room, each with its match controller and a local player entity.
class SpawnPlacementTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (size_t i = 0; i < 3; ++i) {
            auto& tw = rig.AddClient();
            Engine::World::Scope s(tw.world());
            auto* go = tw.world().CreateGameObject("GameController");
            go->AddComponent<Realtime::RealtimeView>()->SetViewID(3);
            auto zones = std::make_shared<ZoneChoice>();
            // Reads the fixture's field at the moment it is asked, so a test can switch the option
            // after SetUp has run.
            zones->specific = [this] { return specific; };
            zones->exists = true;
            zones->mainChooser = [this, i](bool m) { main[i] = m; };
            // All three clients get the same chosen point, facing world +x after the 90 degree
            // turn. Any difference in position therefore comes from the controller.
            zones->chosen = SpawnPose{{10, 0, 5}, glm::quat(glm::radians(glm::vec3(0, 90, 0)))};
            auto& services = Engine::Services::Of(tw.world());
            services.Bind<ISpawnZoneChoice>(zones);
            // Draw keeps a reference to the fixture's draw member, so assigning that member steers
            // the next draw.
            services.Bind<IRandomDraw>(std::make_shared<Draw>(draw));
            auto* gc = go->AddComponent<GameController>();
            auto* player = tw.world().CreateGameObject("Player")->AddComponent<PlayerBaseEntity>();
            // Counts the Spawned events of this client's own entity.
            player->Spawned.Add([this, i] { ++spawned[i]; }).Detach();
            gc->SetLocalPlayer(player);
            gcs.push_back(gc);
        }
        for (size_t i = 0; i < 3; ++i) ASSERT_TRUE(rig.ConnectAndJoin(i, "br"));
        // Actors 1 and 2 are teammates; actor 3 is alone in its team.
        const int32_t teams[] = {2, 2, 3};
        for (size_t i = 0; i < 3; ++i) {
            Engine::World::Scope s(rig.World(i).world());
            RealtimePlayerProperties::SetTeam(rig.Client(i), rig.Client(i).LocalActor(), teams[i]);
            RealtimePlayerProperties::SetUserID(rig.Client(i), rig.Client(i).LocalActor(), "u" + std::to_string(i));
        }
        rig.Step(3);
    }
    // Places client i's player and returns where it ended up. The client's world must be the
    // current one while its controller runs.
    glm::vec3 PlacedAt(size_t i) {
        Engine::World::Scope s(rig.World(i).world());
        gcs[i]->PlaceAtSpawnPoint();
        return gcs[i]->LocalPlayer()->transform()->position();
    }
    Testing::TestHub rig;
    std::vector<GameController*> gcs;
    std::vector<std::optional<bool>> main = std::vector<std::optional<bool>>(3);
    int spawned[3] = {0, 0, 0};
    bool specific = true;
    float draw = 0.2f;
};

TEST_F(SpawnPlacementTest, TeammatesStandEitherSideOfTheSharedPointAndOthersOnIt) {
    // Turned 90 degrees, the player's right is world -z.
    struct Case {
        bool specific;
        size_t client;
        glm::vec3 at;
    } cases[] = {{true, 0, {10, 0, 6.5f}},  // actor 1: its teammate's number is higher, left
                 {true, 1, {10, 0, 3.5f}},  // actor 2: the teammate's is lower, right
                 {true, 2, {10, 0, 5}},     // no teammate
                 {false, 0, {10, 0, 5}}};   // without the option everyone stands on the point
    for (const auto& c : cases) {
        specific = c.specific;
        EXPECT_NEAR(glm::distance(PlacedAt(c.client), c.at), 0, 1e-4) << c.client << c.specific;
        // The sideways shift must not turn the player: it faces +x in every case, like the chosen
        // point.
        EXPECT_NEAR(gcs[c.client]->LocalPlayer()->transform()->forward().x, 1, 1e-4);
    }
    // The entity hears its spawn rotation after each placement.
    EXPECT_EQ(spawned[0], 2);
}

TEST_F(SpawnPlacementTest, OnlyTheRoomOwnerDrawsTheSideAndOnlyWithTheOption) {
    // The option and the room owner's role are both needed before anything is sent. A draw of 0.2
    // gives flag true and 0.7 gives flag false; ownerChooses is then the opposite of the flag.
    struct Case {
        bool specific;
        size_t client;
        float draw;
        bool sent;
        bool ownerChooses;
    } cases[] = {{true, 1, 0.2f, false, false},   // not the room owner
                 {false, 0, 0.2f, false, false},  // option off
                 {true, 0, 0.2f, true, false},    // flag true: actor 2 chooses
                 {true, 0, 0.7f, true, true}};    // flag false: actor 1 chooses
    for (const auto& c : cases) {
        // Answers from the case before are cleared, otherwise a case that must send nothing would
        // still see them.
        for (auto& m : main) m.reset();
        specific = c.specific;
        draw = c.draw;
        {
            Engine::World::Scope s(rig.World(c.client).world());
            gcs[c.client]->ChooseSpecificSpawnSide();
        }
        rig.Step(3);
        // Looking at client 0 is enough to tell whether a call went out, since the owner receives
        // its own call as well.
        EXPECT_EQ(main[0].has_value(), c.sent) << c.client << c.specific << c.draw;
        if (c.sent) {
            ASSERT_TRUE(main[1].has_value());
            EXPECT_EQ(*main[0], c.ownerChooses);
            EXPECT_NE(*main[0], *main[1]);
            // With no teammate to share the side with, actor 3 is the chooser for either draw.
            EXPECT_EQ(main[2], std::optional<bool>(true));  // alone in its team
        }
    }
}

}  // namespace
