/*
 * Checks how the containers above characters' heads are chosen, taken from the pool, tied to an
 * owner and placed on the screen. The first test is a plain table of record names; the others run
 * on a one-client rig whose pool holds one instance per record. A player's container is fetched
 * from the registry, initialised and then bound, after which events raised on the player switch it
 * on and off until it is removed. Work on the client's world goes inside rig.On, and stepping the
 * hub between such blocks runs the frames that move a container.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "../match/player/entity/PlayerRig.h"
#include "core/pools/PoolManager.h"
#include "core/pools/CorePoolsModule.h"
#include "match/hud/AboveHeadProgressBarUI.h"
#include "match/hud/AboveHeadUIContainer.h"
#include "match/hud/MatchHudModule.h"
#include "match/hud/ReloadBarUI.h"
#include "match/interface/UIPointerBase.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/weapons/AmmoController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "visuals/AboveHeadUIController.h"

using namespace Quillory::Match;
using Quillory::AboveHeadUIController;
using Testing::PlayerRig;

namespace {

// Local wins over teammate: rows with both flags set expect the My ending. Modes can share a
// prefix: BattleRoyale and its training mode use the GemsGrab one, and Deathmatch uses the same
// Common one as TeamDeathmatch.
TEST(AboveHeadRecordTest, TheRecordIsTheModesPrefixAndTheSide) {
    struct Case {
        GameMode mode;
        bool local, teammate;
        const char* record;  // "" when the mode has none
    };
    const Case cases[] = {
        {GameMode::TeamDeathmatch, true, true, "CommonContainerMy"},
        {GameMode::Deathmatch, false, true, "CommonContainerTeammate"},
        {GameMode::GemsGrab, false, false, "GemsGrabContainerEnemy"},
        {GameMode::BattleRoyale, true, true, "GemsGrabContainerMy"},
        {GameMode::BattleRoyaleTraining, false, false, "GemsGrabContainerEnemy"},
        {GameMode::FirstStepsTutorial, false, true, "TutorContainerTeammate"},
        {GameMode::None, true, true, ""},
        {GameMode::BattleRoyaleTest, false, false, ""},
    };
    for (const Case& c : cases) {
        auto r = AboveHeadUIController::PlayerRecord(c.mode, c.local, c.teammate);
        // An absent record becomes the "" that the table uses for it. The mode's number is printed
        // because the rows carry no name.
        EXPECT_EQ(r.value_or(""), c.record) << static_cast<int>(c.mode);
    }
}

// One client with its own player and an enemy bot; the interface pool holds one container of each
// record the deathmatch and mobs use.
class AboveHeadUIControllerTest : public ::testing::Test {
protected:
    PlayerRig rig{1};
    AboveHeadUIController* registry = nullptr;

    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its player.
        ASSERT_TRUE(rig.Join(0, 1, "p1"));
        rig.Spawn(0, {0, 0, 0});
        rig.Spawn(0, {5, 0, 0}, {true, std::string("enemy"), int32_t(2), std::string("enemy")});
        rig.hub.Step(5);
        rig.On(0, [&] {
            auto& w = Engine::World::Current();
            MatchHudModule::RegisterTypes(w.Registry());
            Core::CorePoolsModule::RegisterTypes(w.Registry());
            auto* pools = w.CreateGameObject("Pools")->AddComponent<Core::PoolManager>();
            for (const char* name : {"CommonContainerMy", "CommonContainerEnemy", "MobContainer"}) {
                Core::PoolManager::PoolElement e;
                e.poolType = Core::PoolType::UI;
                e.poolRecordGroup = Core::PoolRecordGroup::UI;
                e.recordName = name;
                // With a single instance per record, a container that is given back and requested
                // again must be the same pointer, which the reuse test relies on.
                e.countToPrepare = 1;
                pools->poolItems.push_back(e);
            }
            registry = w.CreateGameObject("AboveHeadUI")->AddComponent<AboveHeadUIController>();
        });
        // Leaves frames for the components just added before a test asks them for containers.
        rig.hub.Step(2);
    }
    PlayerBaseEntity& Me() { return rig.Of(0, rig.hub.Client(0).LocalActor()); }
    PlayerBaseEntity& Enemy() { return rig.Bot(0, "enemy"); }
    // Fetches, initialises and binds in that order, with the player passed to Init twice. Returns
    // null, with nothing bound, when the registry gives no container. Calling it again for the
    // same player repeats Init and BindPlayer on the container already there.
    AboveHeadUIContainer* ForPlayer(PlayerBaseEntity& p, float offset = 4) {
        AboveHeadUIContainer* c =
            registry->GetPlayerContainer(p, p.characterView->transform(), offset, GameMode::Deathmatch);
        if (c) {
            c->Init(&p, &p, p.IsLocalPlayer());
            registry->BindPlayer(*c, p);
        }
        return c;
    }
};

TEST_F(AboveHeadUIControllerTest, OneContainerPerAnchorByRecordFollowingItsPlayersLife) {
    rig.On(0, [&] {
        AboveHeadUIContainer* mine = ForPlayer(Me());
        AboveHeadUIContainer* theirs = ForPlayer(Enemy());
        ASSERT_NE(mine, nullptr);
        ASSERT_NE(theirs, nullptr);
        EXPECT_EQ(mine->recordName, "CommonContainerMy");
        EXPECT_EQ(theirs->recordName, "CommonContainerEnemy");
        // The same anchor keeps its container, whatever the offset.
        EXPECT_EQ(ForPlayer(Me(), 9), mine);
        // The offset of the first request stays: the later 9 is ignored and 4 remains.
        EXPECT_FLOAT_EQ(mine->heightOffset, 4);
        EXPECT_EQ(registry->Count(), 2u);

        // The events are raised by hand instead of killing the bot, so only the container's
        // binding is under test.
        Enemy().Killed.Raise("p1");
        EXPECT_FALSE(theirs->gameObject()->activeSelf());
        Enemy().Respawned.Raise();
        EXPECT_TRUE(theirs->gameObject()->activeSelf());
        // Only a forced invisibility hides the container.
        Enemy().characterView->InvisibilityChanged.Raise(true, false);
        EXPECT_TRUE(theirs->gameObject()->activeSelf());
        Enemy().characterView->InvisibilityChanged.Raise(true, true);
        EXPECT_FALSE(theirs->gameObject()->activeSelf());
        Enemy().characterView->InvisibilityChanged.Raise(false, true);
        EXPECT_TRUE(theirs->gameObject()->activeSelf());

        // A mode without a record gets no container, logged.
        auto* fresh = Engine::World::Current().CreateGameObject("Fresh")->transform();
        // The anchor is new, so no container kept from an earlier call can stand in for the
        // missing record, and the count must stay at 2.
        auto* none = registry->GetPlayerContainer(Enemy(), fresh, 4, GameMode::None);
        EXPECT_EQ(none, nullptr);
        EXPECT_EQ(registry->Count(), 2u);
    });
}

TEST_F(AboveHeadUIControllerTest, AReusedContainerShowsOnlyItsNewOwnersValues) {
    rig.On(0, [&] {
        auto& w = Engine::World::Current();
        auto* anchorA = w.CreateGameObject("MobA")->transform();
        auto* anchorB = w.CreateGameObject("DamageableB")->transform();
        // Sets the mob flag, a damageable and an offset of 2 on the pool's only MobContainer, so
        // the second use has something to overwrite.
        AboveHeadUIContainer* first = registry->GetMobContainer(&Enemy(), anchorA, 2);
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->mobContainer);
        EXPECT_EQ(first->Damageable(), &Enemy());
        registry->RemoveByAnchor(anchorA);
        EXPECT_EQ(registry->Count(), 0u);
        AboveHeadUIContainer* second = registry->GetDamageableContainer(&Me(), anchorB, 3);
        ASSERT_EQ(second, first);  // the pool's one instance again
        EXPECT_FALSE(second->mobContainer);
        // Me() was passed to the call, yet no damageable is reported; the Enemy() of the mob use
        // must not show here.
        EXPECT_EQ(second->Damageable(), nullptr);
        EXPECT_FLOAT_EQ(second->heightOffset, 3);

        // A player's container given back and taken for a second owner: the first owner's death,
        // unit and ammunition no longer reach it.
        AboveHeadUIContainer* c = ForPlayer(Enemy());
        ASSERT_NE(c, nullptr);
        registry->Remove(c);
        // Removal also clears the link the player holds to its container, not just the registry's
        // entry.
        EXPECT_EQ(Enemy().AboveHeadContainer(), nullptr);
        auto* anchorC = w.CreateGameObject("OtherEnemy")->transform();
        // Taken straight from the registry, without Init or BindPlayer, so a unit, ammunition or
        // event still attached could only come from the first use.
        AboveHeadUIContainer* again = registry->GetPlayerContainer(Enemy(), anchorC, 4, GameMode::Deathmatch);
        ASSERT_EQ(again, c);
        EXPECT_EQ(again->Damageable(), nullptr);
        EXPECT_EQ(again->reloadBar->Bound(), nullptr);
        // Were the first binding still alive, this event would switch the container off.
        Enemy().Killed.Raise("p1");
        EXPECT_TRUE(again->gameObject()->activeSelf());
    });
}

// A following container stands where the match camera shows its raised anchor, brought back
// through the interface's screen-to-world; without either camera, or not following, it stays.
TEST_F(AboveHeadUIControllerTest, AFollowingContainerStandsWhereTheMatchCameraShowsItsAnchor) {
    // Negative on both axes, so a container left alone is easy to tell from one placed where its
    // anchor is seen.
    const glm::vec3 parked(-300, -300, 0);
    // Held outside the rig.On blocks because the lambdas below and the later cases use the same
    // camera.
    Engine::Ref<Render::Camera> camera;
    AboveHeadUIContainer *mine = nullptr, *theirs = nullptr;
    rig.On(0, [&] {
        auto& w = Engine::World::Current();
        camera = w.CreateGameObject("MatchCamera")->AddComponent<Render::Camera>();
        camera->transform()->SetPosition({2, 3, -20});
        auto& cameras = w.Statics<UIPointerBase>();
        cameras.matchCamera = [camera] { return camera.Get(); };
        // Half a unit per pixel; the depth passes through, so a depth other than 0 shows.
        cameras.uiScreenToWorld = [](glm::vec3 s) -> std::optional<glm::vec3> { return s * 0.5f; };
        mine = ForPlayer(Me(), 4);
        theirs = ForPlayer(Enemy(), 2);
        ASSERT_TRUE(mine && theirs);
        // Only this one follows; the enemy's container is the control that must stay parked.
        mine->following = true;
        mine->transform()->SetPosition(parked);
        theirs->transform()->SetPosition(parked);
    });
    rig.hub.Step(1);
    rig.On(0, [&] {
        // Works out the goal independently: the player's position raised by the container's offset
        // of 4, then projected by the match camera. Half of it is the expected place.
        const glm::vec3 screen =
            camera->WorldToScreenPoint(Me().characterView->transform()->position() + glm::vec3(0, 4, 0));
        const glm::vec3 at = mine->transform()->position();
        EXPECT_NEAR(at.x, screen.x * 0.5f, 1e-3f);
        EXPECT_NEAR(at.y, screen.y * 0.5f, 1e-3f);
        EXPECT_NEAR(at.z, 0.0f, 1e-3f);
        EXPECT_EQ(theirs->transform()->position(), parked) << "not following";
    });
    using MatchCamera = std::function<Render::Camera*()>;
    using ScreenToWorld = std::function<std::optional<glm::vec3>(glm::vec3)>;
    const MatchCamera seen = [camera] { return camera.Get(); };
    const ScreenToWorld half = [](glm::vec3 s) -> std::optional<glm::vec3> { return s * 0.5f; };
    // The cameras can be absent in different ways: a getter that returns null, a conversion that
    // returns an empty optional, and functions that are not set at all. Calling an empty
    // std::function throws, so the controller has to test for it first.
    const struct {
        const char* what;
        MatchCamera matchCamera;
        ScreenToWorld uiScreenToWorld;
    } cases[] = {
        {"no match camera", [] { return nullptr; }, half},
        {"no interface camera", seen, [](glm::vec3) { return std::optional<glm::vec3>(); }},
        {"nothing wired", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        rig.On(0, [&] {
            auto& cameras = Engine::World::Current().Statics<UIPointerBase>();
            cameras.matchCamera = c.matchCamera;
            cameras.uiScreenToWorld = c.uiScreenToWorld;
            // Parked again for each case, so every row starts from the same place.
            mine->transform()->SetPosition(parked);
        });
        rig.hub.Step(1);
        rig.On(0, [&] { EXPECT_EQ(mine->transform()->position(), parked) << c.what; });
    }
}

}  // namespace
