/*
 * Exercises small helper components of the player one at a time by raising the entity events and
 * calling the trigger callbacks by hand. The fixture has one client, so the player, both bots and
 * the objects a test creates live in one world. Work that needs the current world runs inside
 * rig.On(0, ...), which makes that client's world current.
 */
#include <gtest/gtest.h>

#include "PlayerRig.h"
#include "match/player/companions/DamageDealCollider.h"
#include "match/player/companions/FakeTarget.h"
#include "match/player/companions/PlayerInsideColliderChecker.h"
#include "match/player/companions/PlayerVisibilityState.h"
#include "matchbase/IDeveloperFire.h"
#include "matchbase/PropEntity.h"
#include "platform/engine/Services.h"
#include "platform/physics/BoxCollider.h"

using namespace Quillory::Match;
using Testing::PlayerRig;

namespace {

// Client 0 holds its player "me" (team 1), a teammate bot and an enemy bot.
class CompanionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(rig.Join(0, 1, "me"));
        rig.Spawn(0, {0, 0, 0});
        rig.Spawn(0, {2, 0, 0}, {true, std::string("mate"), int32_t(1), std::string("mate")});
        rig.Spawn(0, {0, 0, 2}, {true, std::string("enemy"), int32_t(2), std::string("enemy")});
        // Three steps pass before a test looks the bots up by id.
        rig.hub.Step(3);
    }
    PlayerRig rig{1};
};

TEST_F(CompanionsTest, GrassHidesFromEnemiesOnlyAndDeathHidesFromEveryone) {
    for (const char* id : {"mate", "enemy"}) {
        PlayerBaseEntity& e = rig.Bot(0, id);
        PlayerVisibilityState state(&e);
        // False means hidden. Both bots become InGrass, but only the teammate stays visible to the
        // local player.
        e.characterView->GrassVisibilityChanged.Raise(false);
        EXPECT_TRUE(state.Is(VisibilityStateKind::InGrass));
        EXPECT_EQ(state.IsVisible(), std::string(id) == "mate") << id;
        rig.On(0, [&] { e.Kill(); });
        EXPECT_FALSE(state.IsVisible());
        e.characterView->GrassVisibilityChanged.Raise(true);
        EXPECT_TRUE(state.Is(VisibilityStateKind::Killed)) << "a grass event does not revive the state";
        // A teleport is also the respawn: it is what leads out of Killed, and straight to
        // NormalState.
        rig.On(0, [&] { e.RaiseTeleported({5, 0, 5}, glm::quat(1, 0, 0, 0)); });
        EXPECT_TRUE(state.Is(VisibilityStateKind::NormalState));
        EXPECT_TRUE(state.IsVisible());
    }
}

TEST_F(CompanionsTest, TheFakeTargetIsDeadUnlessTheDeveloperFireButtonIsOn) {
    rig.On(0, [&] {
        FakeTarget* a = FakeTarget::Place({0, 0, 7});
        FakeTarget* b = FakeTarget::Place({1, 0, 7});
        // Placing again moves the existing target instead of creating another, so both pointers
        // are equal and the position is that of the second call.
        EXPECT_EQ(a, b);
        EXPECT_EQ(a->transform()->position(), glm::vec3(1, 0, 7));
        EXPECT_EQ(a->DamagableId(), "FakeTarget");
        EXPECT_TRUE(a->IsKilled());
        struct Held : IDeveloperFire {
            bool IsDevShooting() const override { return true; }
        };
        // Bound after the target was placed, so IsKilled() has to consult the service at the time
        // of the call; an answer remembered from Place would still say dead.
        Engine::Services::Of(Engine::World::Current()).Bind<IDeveloperFire>(std::make_shared<Held>());
        EXPECT_FALSE(a->IsKilled());
    });
}

TEST_F(CompanionsTest, ContactDamageSkipsPropsWhenAskedAndNeedsTheOwnersClient) {
    PlayerBaseEntity& me = rig.Of(0, 1);
    PlayerBaseEntity& enemy = rig.Bot(0, "enemy");
    PropEntity* prop = nullptr;
    Engine::BoxCollider* propCollider = nullptr;
    DamageDealCollider* dealer = nullptr;
    rig.On(0, [&] {
        Engine::GameObject* p = Engine::World::Current().CreateGameObject("Prop");
        prop = p->AddComponent<PropEntity>();
        // One blow is left, so the first contact that counts breaks the prop.
        prop->_currentBlowsToDestruction = 1;
        propCollider = p->AddComponent<Engine::BoxCollider>();
        InGameTargets::Instance()->RegisterDamageable(*propCollider, *prop);
        dealer = Engine::World::Current().CreateGameObject("Contact")->AddComponent<DamageDealCollider>();
        dealer->Setup(25, &me);
    });
    struct Case {
        bool ignoreProps;
        bool mine;
        float enemyHealth;
        bool propBroken;
    } cases[] = {{true, true, 75, false}, {false, true, 50, true}, {false, false, 50, true}};
    // The rows share one enemy and one prop, so results add up: 100 - 25 = 75, then 75 - 25 = 50,
    // then no change because the dealer's owner is not ours. The prop stays broken from the second
    // row on.
    for (const auto& c : cases) {
        dealer->wasIgnoringProps = c.ignoreProps;
        me.SetIsMine(c.mine);
        rig.On(0, [&] {
            dealer->OnTriggerEnter(enemy.characterController.Get());
            dealer->OnTriggerEnter(propCollider);
        });
        EXPECT_FLOAT_EQ(enemy.CurrentHealth(), c.enemyHealth) << c.ignoreProps << c.mine;
        EXPECT_EQ(prop->IsKilled(), c.propBroken) << c.ignoreProps << c.mine;
    }
    // Undoes the last row, which left the player marked as someone else's.
    me.SetIsMine(true);
}

TEST_F(CompanionsTest, TheInsideCheckerTellsItsListenersAboutPlayersOnly) {
    struct Listener : IInsideColliderPlayersStorage {
        std::vector<std::string> log;
        void AddPlayer(PlayerBaseEntity* p) override { log.push_back("+" + p->PlayerId()); }
        void RemovePlayer(PlayerBaseEntity* p) override { log.push_back("-" + p->PlayerId()); }
    } listener;
    rig.On(0, [&] {
        auto* checker =
            Engine::World::Current().CreateGameObject("Area")->AddComponent<PlayerInsideColliderChecker>();
        checker->AddStorage(&listener);
        // A collider with no player behind it; its entry must leave the log untouched.
        auto* stray = Engine::World::Current().CreateGameObject("Rock")->AddComponent<Engine::BoxCollider>();
        checker->OnTriggerEnter(rig.Bot(0, "enemy").characterController.Get());
        checker->OnTriggerEnter(stray);
        checker->OnTriggerExit(rig.Bot(0, "enemy").characterController.Get());
    });
    EXPECT_EQ(listener.log, (std::vector<std::string>{"+enemy", "-enemy"}));
}

}  // namespace
