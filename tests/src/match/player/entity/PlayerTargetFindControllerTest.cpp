/*
 * Checks which target the finder picks for a local player standing at the origin, with bots and
 * mobs placed at chosen distances. SetUp joins, spawns and steps a one-client rig and switches the
 * stick off; SpawnBot and SpawnMob add candidates, and Find runs one search in the client's world
 * and returns the target's id or "none". Several tests clear the player's current target between
 * searches, so that an earlier pick cannot sway the next one.
 */
#include <gtest/gtest.h>

#include "PlayerRig.h"
#include "matchbase/IRegisteredUnits.h"

using namespace Quillory::Match;
using Testing::PlayerRig;

namespace {

// A mob as the registry and the finder see it.
struct Mob : Engine::Behaviour, CombatConstructionSystem::IDamageable, ITargetable, IRegisteredMob {
    float health = 100, maxHealth = 100;
    Engine::Transform* mainTransform() const override { return transform(); }
    bool IsKilled() const override { return false; }
    std::string DamagableId() const override { return "mob"; }
    // The callbacks read the fields through `this`, so a health changed after registration shows
    // at the next search without registering again.
    CombatConstructionSystem::DamageableParameters Parameters() const override {
        CombatConstructionSystem::DamageableParameters p;
        p.maxHealth = [this] { return maxHealth; };
        p.currentHealth = [this] { return health; };
        return p;
    }
    bool IsCanBeDamaged(CombatConstructionSystem::IDamageDealer*) const override { return true; }
    // The interface wants a mutable pointer from a const mob; the cast is sound because the mobs
    // are created non-const.
    CombatConstructionSystem::IDamageable* Damageable() const override { return const_cast<Mob*>(this); }
    CombatConstructionSystem::IDamageable* Damageable() override { return this; }
    void EnableTargetMark(bool) override {}
    glm::vec3 AimPoint() const override { return transform()->position(); }
};

class PlayerTargetFindControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Has to precede Spawn's initialisation, which reads it once; otherwise the finder fetched
        // below would be null.
        rig.localParts = true;
        ASSERT_TRUE(rig.Join(0, 1, "me"));
        rig.Spawn(0, {0, 0, 0});
        rig.hub.Step(3);
        finder = rig.ClientState(0).finder;
        // The controller would change targets by itself; these tests ask the finder directly.
        rig.ClientState(0).stick.enabled = false;
    }
    // The only client is the first to join, so its actor number is 1.
    PlayerBaseEntity& Me() { return rig.Of(0, 1); }
    PlayerBaseEntity& SpawnBot(const std::string& id, glm::vec3 at) {
        // The leading `true` makes it a bot, so it lands in the bot map and is not taken for the
        // local player although the same client spawned it.
        rig.Spawn(0, at, {true, id, int32_t(2), id});
        rig.hub.Step(2);
        finder->EnsureRelation(id);
        return rig.Bot(0, id);
    }
    Mob& SpawnMob(glm::vec3 at, float health) {
        Mob* m = nullptr;
        // World::Current needs the client's world to be current, and the registry instance is
        // taken in the same scope. The mob is placed and given its health before it is registered.
        rig.On(0, [&] {
            m = Engine::World::Current().CreateGameObject("Mob")->AddComponent<Mob>();
            m->transform()->SetPosition(at);
            m->health = health;
            auto* t = InGameTargets::Instance();
            t->RegisterMob(*m, nullptr, 0);
            t->AddTargetable(*m);
        });
        return *m;
    }
    std::string Find(bool explicitRequest = false) {
        ITargetable* t = nullptr;
        rig.On(0, [&] { t = finder->FindTarget(explicitRequest); });
        // A target without a damageable also reads as "none", the same as no target.
        return t && t->Damageable() ? t->Damageable()->DamagableId() : "none";
    }
    // The test framework builds a new fixture for each test, so no relation, target or cooldown
    // carries over.
    PlayerRig rig{1};
    PlayerTargetFindController* finder = nullptr;
};

TEST_F(PlayerTargetFindControllerTest, DistanceBandsScoreByLimit) {
    // The limits are squared distances: 3.5, 7 and 14 units give 12.25, 49 and 196, so a candidate
    // 3 units away (9) falls in the 400 band and one 9 units away (81) in the 200 band.
    const std::vector<std::pair<float, float>> expected{{3.5f * 3.5f, 400}, {49, 300}, {196, 200}};
    EXPECT_EQ(finder->Bands(), expected);
}

TEST_F(PlayerTargetFindControllerTest, TheLocalPlayerAloneYieldsNone) {
    EXPECT_EQ(Find(), "none");
}

TEST_F(PlayerTargetFindControllerTest, EqualScoresKeepTheEarlierCandidate) {
    // Both bots are at squared distance 4 + 16 = 20, in the 300 band, so distance cannot decide
    // between them.
    SpawnBot("left", {-2, 0, 4});
    SpawnBot("right", {2, 0, 4});
    EXPECT_EQ(Find(), "left");
    // A second rig spawns the same two places in reverse order, which shows that the order decides
    // and not the side.
    PlayerRig other(1);
    other.localParts = true;
    ASSERT_TRUE(other.Join(0, 1, "me"));
    other.Spawn(0, {0, 0, 0});
    other.hub.Step(3);
    other.Spawn(0, {2, 0, 4}, {true, std::string("right"), int32_t(2), std::string("r")});
    other.Spawn(0, {-2, 0, 4}, {true, std::string("left"), int32_t(2), std::string("l")});
    other.hub.Step(2);
    ITargetable* t = nullptr;
    other.On(0, [&] { t = other.ClientState(0).finder->FindTarget(false); });
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Damageable()->DamagableId(), "right");
}

TEST_F(PlayerTargetFindControllerTest, FirstStepsTutorialPrefersMobsOverPlayers) {
    // Distance favours the bot, 4 against 64 squared (400 against 200), so a mob chosen in the
    // tutorial must owe it to the mode.
    SpawnBot("bot", {0, 0, 2});
    SpawnMob({0, 0, 8}, 30);
    struct Case {
        GameMode mode;
        const char* expected;
    } cases[] = {{GameMode::Deathmatch, "bot"}, {GameMode::FirstStepsTutorial, "mob"}};
    for (const auto& c : cases) {
        finder->links.currentMode = [&c] { return c.mode; };
        EXPECT_EQ(Find(), c.expected) << static_cast<int>(c.mode);
        rig.On(0, [&] { Me().SetCurrentTarget(nullptr); });
    }
}

TEST_F(PlayerTargetFindControllerTest, RecentFightingGivesAPlayerTheBonusOverAMob) {
    SpawnBot("enemy", {0, 0, 9});
    // The mob is in the nearest band and the enemy in the farthest, so the enemy can win only
    // through the bonus.
    Mob& mob = SpawnMob({0, 0, 3}, 500);
    EXPECT_EQ(Find(), "mob");
    // The enemy hit the local player: relation points 3, more than 2.
    rig.On(0, [&] { Me().ApplyDamage(5, &rig.Bot(0, "enemy"), nullptr); });
    EXPECT_TRUE(finder->RelationFlag("enemy", TargetRelation::DoneDamageToMe));
    rig.On(0, [&] { Me().SetCurrentTarget(nullptr); });
    EXPECT_EQ(Find(), "enemy");
    // Five seconds on, the memory is gone.
    rig.hub.Step(5 * 60 + 5);
    rig.On(0, [&] { Me().SetCurrentTarget(nullptr); });
    EXPECT_EQ(Find(), "mob");
    // Only the local player's target (1 point): the bonus needs the mob above the effective DPS too.
    finder->SetTargetFlag(TargetRelation::InMyTarget, true, "enemy");
    mob.health = Me().EffectiveDps() - 1;
    // Makes sure the lower health still exceeds the plain damage; otherwise the next check could
    // not tell a comparison with the effective DPS from one with the damage.
    ASSERT_GT(mob.health, Me().Damage());
    EXPECT_EQ(Find(), "mob");
    mob.health = Me().EffectiveDps() + 1;
    EXPECT_EQ(Find(), "enemy");
}

TEST_F(PlayerTargetFindControllerTest, ATargetingDistanceBuffTakesEffectAtTheNextTest) {
    SpawnBot("far", {0, 0, 12});
    int changed = 0;
    finder->TargetingDistanceChanged.Add([&] { ++changed; }).Detach();
    EXPECT_EQ(Find(), "none");  // beyond 10
    // The factor 1.5 stretches the reach from 10 to 15, so the limit goes from 100 to 225 squared
    // and the bot at 12 (144) comes within it.
    finder->links.buffMultiplier = [](BuffType t) { return t == BuffType::TargetingDistance ? 1.5f : 1.0f; };
    finder->OnBuffChanged("me", BuffType::TargetingDistance, true);
    // Zeroed after the buff notice, so the count below covers the search alone.
    changed = 0;
    EXPECT_EQ(Find(), "far");
    EXPECT_EQ(changed, 1);
    EXPECT_FLOAT_EQ(finder->TargetFindDistanceSqr(), 225);
}

TEST_F(PlayerTargetFindControllerTest, ASecondSearchWithinTheCooldownStillSearches) {
    SpawnBot("b", {0, 0, 4});
    EXPECT_EQ(Find(), "b");
    EXPECT_FALSE(finder->IsSearchReady());
    // At 60 frames a second this is a quarter of a second, still within the cooldown: readiness is
    // only reported and does not stop FindTarget.
    rig.hub.Step(15);
    rig.On(0, [&] { Me().SetCurrentTarget(nullptr); });
    EXPECT_EQ(Find(), "b");
    rig.hub.Step(10);
    // 25 frames after the first search, about 0.42 s; the next check comes at 33 frames, 0.55 s.
    EXPECT_FALSE(finder->IsSearchReady());
    rig.hub.Step(8);
    EXPECT_TRUE(finder->IsSearchReady());
}

}  // namespace
