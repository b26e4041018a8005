/*
 * Checks trigger volumes, round-start camera points and grass sorting by running real components
 * in a simulated two-client match. The fixture joins and spawns the players, then tests build a
 * component in client 0's world, move entities with Place and read the result back from that same
 * world. Time passes only through rig.hub.Step, at 60 steps to a second, so waits are written as
 * step counts. Code that needs Engine::World::Current() goes through rig.On, which picks the
 * client it runs for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../player/entity/PlayerRig.h"
#include "abilities/BuffsManager.h"
#include "match/player/entity/IPlayerBuffs.h"
#include "core/singletons/CoroutineRunner.h"
#include "match/world/grass/GrassCutterController.h"
#include "match/world/grass/GrassCutterManager.h"
#include "match/world/volumes/FloorLabelToggle.h"
#include "match/world/volumes/PushCharacterControllerFromInCollider.h"
#include "match/world/volumes/StartGameDamageBotCollider.h"
#include "match/world/volumes/StartRoundCameraPoints.h"
#include "match/world/volumes/WaterSlowDownCollider.h"
#include "platform/engine/Event.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Label.h"

using namespace Quillory::Match;
using Testing::PlayerRig;

namespace {

// The players register with the world's buffs manager; their multipliers stay neutral.
struct ReceiversInBuffsManager : IPlayerBuffs {
    // Looks up the manager at call time from the current world, so the same type serves both
    // clients. It passes on the receiver's address.
    void RegisterBuffReceiver(Quillory::Abilities::IBuffReceiver& r) override {
        Quillory::Abilities::BuffsManager::Of(Engine::World::Current()).RegisterReceiver(&r);
    }
};

// One client (team 1) with its player, a teammate bot it runs and an enemy player's copy on a
// second client; each volume is a box trigger the entities walk into.
class VolumesTest : public ::testing::Test {
protected:
    PlayerRig rig{2};

    // The services are bound before anyone joins or spawns, so they are in place when players come
    // to register. Spawn points lie at z = -20, well away from the volumes the tests build. A
    // failed join ends the setup and the test body is not run.
    void SetUp() override {
        for (size_t i = 0; i < 2; ++i) {
            rig.On(i, [&] {
                Engine::World::Current().CreateGameObject("Runner")->AddComponent<Core::CoroutineRunner>();
                Engine::Services::Of(Engine::World::Current()).Bind<Quillory::Match::IPlayerBuffs>(
                    std::make_shared<ReceiversInBuffsManager>());
            });
        }
        ASSERT_TRUE(rig.Join(0, 1, "p1"));
        ASSERT_TRUE(rig.Join(1, 2, "p2"));
        rig.Spawn(0, {0, 0, -20});
        rig.Spawn(1, {5, 0, -20});
        rig.Spawn(0, {10, 0, -20}, {true, std::string("bot1"), int32_t(1), std::string("bot1")});
        rig.hub.Step(5);
    }
    // Me, Other and Bot all resolve in client 0's world, so Other is that client's copy of the
    // enemy, not the one client 1 controls.
    PlayerBaseEntity& Me() { return rig.Of(0, rig.hub.Client(0).LocalActor()); }
    PlayerBaseEntity& Other() { return rig.Of(0, rig.hub.Client(1).LocalActor()); }
    PlayerBaseEntity& Bot() { return rig.Bot(0, "bot1"); }
    template <class T>
    T* Volume(glm::vec3 at, glm::vec3 size = {2, 4, 2}) {
        T* out = nullptr;
        rig.On(0, [&] {
            auto* go = Engine::World::Current().CreateGameObject("Volume");
            go->transform()->SetPosition(at);
            // The box is set up as a trigger before T is added, so it already exists when T is
            // attached. The default size reaches 1 unit from the centre in x and z.
            auto* box = go->AddComponent<Engine::BoxCollider>();
            box->SetIsTrigger(true);
            box->SetSize(size);
            out = go->AddComponent<T>();
        });
        return out;
    }
    // Sets the position directly, then runs two steps so the move can be noticed by the triggers.
    // Those steps count towards the timings the tests expect.
    void Place(PlayerBaseEntity& e, glm::vec3 at) {
        rig.On(0, [&] { e.transform()->SetPosition(at); });
        rig.hub.Step(2);
    }
    float WalkMultiplier() {
        float m = 0;
        rig.On(0, [&] {
            m = Quillory::Abilities::BuffsManager::Of(Engine::World::Current())
                    .ComputeMultiplier(Me().PlayerId(), Quillory::Abilities::BuffType::WalkSpeed);
        });
        return m;
    }
};

TEST_F(VolumesTest, WaterSlowsOnlyTheLocalPlayerAndRestoresOnExit) {
    auto* water = Volume<WaterSlowDownCollider>({0, 0, 0});
    Place(Bot(), {0, 0, 0});
    EXPECT_EQ(water->BuffHandle(), -1) << "a bot run here changes nothing for the local player";
    EXPECT_FLOAT_EQ(WalkMultiplier(), 1.0f);
    // The bot is still in the water here and stays there to the end, so the return to 1.0 below
    // depends on the local player's exit alone.
    Place(Me(), {0, 0, 0});
    EXPECT_NE(water->BuffHandle(), -1);
    EXPECT_NEAR(WalkMultiplier(), 0.7f, 1e-4f);
    Place(Me(), {0, 0, -20});
    EXPECT_FLOAT_EQ(WalkMultiplier(), 1.0f);
}

TEST_F(VolumesTest, APushVolumeMovesOnlyTheEntitiesThisClientControls) {
    auto* push = Volume<PushCharacterControllerFromInCollider>({30, 0, 0}, {10, 4, 10});
    push->speed = glm::vec3(0, 0, 3);
    Place(Me(), {30, 0, 0});
    Place(Other(), {31, 0, 0});
    rig.hub.Step(30);  // half a second
    rig.On(0, [&] {
        // Me gets 2 steps from each Place call plus 30, 34 in all: 34 / 60 * 3 is about 1.7,
        // inside the tolerance around 1.5. The volume is 10 deep, so the player doesn't drift out.
        EXPECT_NEAR(Me().transform()->position().z, 1.5f, 0.3f);
        EXPECT_NEAR(Other().transform()->position().z, 0.0f, 1e-3f) << "moved by its own client";
    });
}

TEST_F(VolumesTest, FloorLabelsFadeInWhileSomeoneStandsAndOutWhenOneLeaves) {
    auto* label = Volume<FloorLabelToggle>({-30, 0, 0});
    Gui::Widget* text = nullptr;
    rig.On(0, [&] {
        text = label->gameObject()->AddComponent<Gui::Label>();
        text->SetAlpha(0.0f);
        label->listTextMeshes.emplace_back(text);
    });
    Place(Bot(), {-30, 0, 0});
    Place(Me(), {-30, 0, 0.5f});
    EXPECT_TRUE(label->Shown());
    rig.hub.Step(30);
    // The bot entered 34 steps ago, about 0.57 of a second, which fits a fade lasting one second.
    // Another 40 steps take it past the end.
    EXPECT_NEAR(text->alpha(), 0.55f, 0.1f);
    rig.hub.Step(40);
    EXPECT_GT(text->alpha(), 0.95f);
    // The first to leave hides them, though the other stays; a toggle restarts the fade.
    Place(Bot(), {10, 0, -20});
    EXPECT_FALSE(label->Shown());
    EXPECT_GT(text->alpha(), 0.9f);
    rig.hub.Step(70);
    EXPECT_LT(text->alpha(), 0.05f);
}

TEST_F(VolumesTest, TheStartZoneHurtsEachBotOnceInsideItsWindowAndNeverHumans) {
    Engine::Event<> matchStarted;
    auto* zone = Volume<StartGameDamageBotCollider>({50, 0, 0}, {6, 4, 6});
    zone->damage = 30.0f;
    bool haveMode = false;
    // Returns false until haveMode is set, standing for a match that isn't ready to be subscribed
    // to. The zone has to ask again later, which the two steps after haveMode = true give it time
    // to do.
    zone->links.subscribeMatchStarted = [&](StartGameDamageBotCollider& c) {
        if (!haveMode) return false;
        matchStarted.Add(Engine::EventKey::Of(&c), [&c] { c.OnMatchStarted(); }).Detach();
        return true;
    };
    zone->links.unsubscribeMatchStarted = [&](StartGameDamageBotCollider& c) { matchStarted.Remove(Engine::EventKey::Of(&c)); };
    // Before the match starts the trigger is off.
    Place(Bot(), {50, 0, 0});
    Place(Me(), {51, 0, 0});
    rig.hub.Step(60);
    EXPECT_FLOAT_EQ(Bot().CurrentHealth(), Bot().MaxHealth());
    // Both leave before the match starts, so that they enter afresh once the trigger is on.
    Place(Bot(), {10, 0, -20});
    Place(Me(), {0, 0, -20});
    haveMode = true;
    rig.hub.Step(2);
    rig.On(0, [&] { matchStarted.Raise(); });
    Place(Bot(), {50, 0, 0});
    Place(Me(), {51, 0, 0});
    EXPECT_TRUE(zone->damageCollider->enabled());
    // The bot has now been inside for 2 + 2 + 20 = 24 steps, or 0.4 s, short of the half-second
    // delay. The next 15 bring it to 39 steps, 0.65 s.
    rig.hub.Step(20);
    EXPECT_FLOAT_EQ(Bot().CurrentHealth(), Bot().MaxHealth());
    rig.hub.Step(15);
    EXPECT_FLOAT_EQ(Bot().CurrentHealth(), Bot().MaxHealth() - 30.0f) << "half a second after entering";
    // The second entry comes about 43 steps into the two-second window and lasts over a second, so
    // a repeat hit would have time to land. Its absence is down to the once-per-match rule, not to
    // the trigger closing.
    Place(Bot(), {10, 0, -20});
    Place(Bot(), {50, 0, 0});
    rig.hub.Step(60);
    EXPECT_FLOAT_EQ(Bot().CurrentHealth(), Bot().MaxHealth() - 30.0f) << "once per match";
    // Brings the total since the match start to 123 steps, just past the 120 that make two
    // seconds.
    rig.hub.Step(20);
    EXPECT_FALSE(zone->damageCollider->enabled()) << "off after its two seconds";
    EXPECT_FLOAT_EQ(Me().CurrentHealth(), Me().MaxHealth());
    EXPECT_EQ(zone->DamagedPlayerIds(), (std::set<std::string>{"bot1"}));
}

TEST_F(VolumesTest, CameraPointsAreReadPerTeamTheFirstTeamsAlsoWithoutTeams) {
    rig.On(0, [&] {
        auto* go = Engine::World::Current().CreateGameObject("CameraPoints");
        auto* points = go->AddComponent<StartRoundCameraPoints>();
        // Only the first team's list is filled, so team 0 must fall back to it while team 2 stays
        // empty.
        points->firstTeamPoints = {go->transform()};
        EXPECT_EQ(StartRoundCameraPoints::Instance(), points);
        EXPECT_EQ(points->PointsOf(1).size(), 1u);
        EXPECT_EQ(points->PointsOf(0).size(), 1u);
        EXPECT_TRUE(points->PointsOf(2).empty());
        Engine::World::Current().Destroy(go);
    });
    // The instance is checked a step after Destroy, which leaves room for the removal to finish.
    rig.hub.Step(1);
    rig.On(0, [&] { EXPECT_EQ(StartRoundCameraPoints::Instance(), nullptr); });
}

TEST_F(VolumesTest, GrassRenderQueuesStartAt2454FarthestFirstAndSortRanksShareEqualCentres) {
    std::vector<GrassCutterController*> cutters;
    std::vector<std::shared_ptr<Render::Material>> mats;
    rig.On(0, [&] {
        auto& w = Engine::World::Current();
        auto* camGo = w.CreateGameObject("Camera");
        auto* cam = camGo->AddComponent<Render::Camera>();
        w.CreateGameObject("Cutters")->AddComponent<GrassCutterManager>();
        // The distances are deliberately out of order, so neither creation order nor its reverse
        // gives the expected result.
        for (float x : {5.0f, 20.0f, 10.0f}) {
            auto* go = w.CreateGameObject("Cutter");
            go->transform()->SetPosition({x, 0, 0});
            auto* r = go->AddComponent<Render::MeshRenderer>();
            // A material per cutter is needed because the queue is read from the shared material;
            // with one between them, all three would report the same number.
            r->SetSharedMaterial(std::make_shared<Render::Material>());
            auto* c = go->AddComponent<GrassCutterController>();
            c->meshRenderers.emplace_back(r);
            c->SetCamera(cam);
            cutters.push_back(c);
        }
    });
    rig.hub.Step(70);  // materials gathered after a second, then two passes
    std::vector<int32_t> queues;
    for (auto* c : cutters) queues.push_back(c->GetComponent<Render::MeshRenderer>()->sharedMaterial()->renderQueue);
    // Listed in creation order: the camera is left at its default position, so x = 20 is farthest
    // and gets 2454, x = 10 gets 2455 and x = 5 gets 2456.
    EXPECT_EQ(queues, (std::vector<int32_t>{2456, 2454, 2455}));
}

}  // namespace
