/*
 * Tests the floor marker and the step dust that a common view gives a player. The fixture joins
 * one client, spawns its player and an enemy bot, and hangs a view on each; the tests change the
 * players or the view inside rig.On and then step the hub. Marker colours are read from the view,
 * and dust is measured by counting the pooled puffs that are out.
 */
#include <gtest/gtest.h>

#include "../match/player/entity/PlayerRig.h"
#include "core/pools/PoolManager.h"
#include "core/pools/CorePoolsModule.h"
#include "core/singletons/CoroutineRunner.h"
#include "platform/engine/GameObject.h"
#include "platform/particles/ParticleComponents.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "visuals/PlayerCommonView.h"

using namespace Quillory::Match;
using Quillory::PlayerCommonView;
using Testing::PlayerRig;

namespace {

// One client with its own player and an enemy bot, each with a common view whose dust comes from
// the shipped "StepDust" record.
class PlayerCommonViewTest : public ::testing::Test {
protected:
    PlayerRig rig{1};
    PlayerCommonView* mine = nullptr;
    PlayerCommonView* theirs = nullptr;

    void SetUp() override {
        ASSERT_TRUE(rig.Join(0, 1, "p1"));
        rig.Spawn(0, {0, 0, 0});
        rig.Spawn(0, {5, 0, 0}, {true, std::string("enemy"), int32_t(2), std::string("enemy")});
        rig.hub.Step(5);
        // rig.On runs the lambda with the client's world as the current one. View and PuffsOut
        // work on the current world and its pools, so they belong inside such a call.
        rig.On(0, [&] {
            auto& w = Engine::World::Current();
            Core::CorePoolsModule::RegisterTypes(w.Registry());
            Particles::RegisterParticleComponents(w.Registry());
            if (!Core::CoroutineRunner::Instance()) w.CreateGameObject("Runner")->AddComponent<Core::CoroutineRunner>();
            w.CreateGameObject("Pools")->AddComponent<Core::PoolManager>();
            mine = View(Me());
            theirs = View(Enemy());
        });
        rig.hub.Step(2);
    }
    PlayerBaseEntity& Me() { return rig.Of(0, rig.hub.Client(0).LocalActor()); }
    PlayerBaseEntity& Enemy() { return rig.Bot(0, "enemy"); }
    static PlayerCommonView* View(PlayerBaseEntity& p) {
        auto& w = Engine::World::Current();
        auto* go = w.CreateGameObject("Common", p.transform());
        auto* v = go->AddComponent<PlayerCommonView>();
        auto* marker = w.CreateGameObject("Marker", go->transform())->AddComponent<Render::MeshRenderer>();
        marker->SetSharedMaterial(std::make_shared<Render::Material>("Quillory/Floor Marker"));
        v->playerMarkerRenderer = marker;
        v->stepDustParticlePoolItem.recordName = "StepDust";
        // Comes last, so that the view takes up the player with its marker and dust record already
        // in place.
        v->OnPlayerSpawned(&p);
        return v;
    }
    static size_t PuffsOut() {
        auto* pools = Core::PoolManager::Instance();
        // Instances made, less those at rest, are the puffs in use.
        return pools->InstanceCount("StepDust") - pools->FreeCount("StepDust");
    }
};

TEST_F(PlayerCommonViewTest, MarkerColoursBySideAndABlinkReturnsToTheBase) {
    EXPECT_EQ(mine->MarkerColor(), mine->myMarkerColor);
    EXPECT_EQ(theirs->MarkerColor(), theirs->enemyMarkerColor);
    const Render::Color flash(0, 1, 0, 1);
    rig.On(0, [&] { mine->BlinkMarker(flash, 0.2f, 0.1f); });
    // Seven frames are about 0.12 s, inside the blink; after 27 frames, 0.45 s, both times passed
    // in are over.
    rig.hub.Step(7);
    EXPECT_EQ(mine->MarkerColor(), flash);
    rig.hub.Step(20);
    EXPECT_EQ(mine->MarkerColor(), mine->myMarkerColor);
    EXPECT_FALSE(mine->IsBlinking());

    // A hidden marker does not blink; showing it again keeps its colour.
    rig.On(0, [&] {
        mine->SetMarkerShown(false);
        mine->BlinkMarker(flash, 0.2f, 0.1f);
        EXPECT_FALSE(mine->IsBlinking());
        // The call uses the alpha of the given colour and not its green: 0 is passed for green and
        // the marker keeps its own.
        mine->SetMarkerAlpha(Render::Color(0, 0, 0, 0.25f));
        EXPECT_FLOAT_EQ(mine->MarkerColor().a, 0.25f);
        EXPECT_FLOAT_EQ(mine->MarkerColor().g, mine->myMarkerColor.g);
    });
}

TEST_F(PlayerCommonViewTest, DustFollowsWalkingAndAnInvisibleEnemyRaisesNone) {
    rig.On(0, [&] {
        Enemy().SetMoving(true);
        Enemy().characterView->SetInvisible(true, false);
    });
    size_t most = 0;
    for (int i = 0; i < 60; ++i) {
        rig.hub.Step();
        // Puffs come and go, so the highest count over the frames is kept. It must still be 0
        // after the first loop, which makes a later rise the work of the visible enemy.
        rig.On(0, [&] { most = std::max(most, PuffsOut()); });
    }
    EXPECT_EQ(most, 0u) << "an invisible enemy raises no dust";
    rig.On(0, [&] { Enemy().characterView->SetInvisible(false, false); });
    for (int i = 0; i < 60; ++i) {
        rig.hub.Step();
        rig.On(0, [&] { most = std::max(most, PuffsOut()); });
    }
    EXPECT_GE(most, 1u);
    rig.On(0, [&] { Enemy().SetMoving(false); });
    rig.hub.Step(60);
    rig.On(0, [&] { EXPECT_EQ(PuffsOut(), 0u) << "every puff went back after its length"; });
}

}  // namespace
