/*
 * Runs the player entity on two connected clients and compares the owner's instance with the copy
 * on the other side. A test usually acts on one client inside rig.On(i, ...), steps the hub so
 * that the messages travel, and then reads health, death and event logs on both. Services such as
 * buffs, death records or gem throwing are replaced by fakes bound in the world concerned. Health
 * starts at 100 and is carried from row to row in several tables, so those rows cannot be
 * reordered freely.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <map>

#include "PlayerRig.h"
#include "PlayerServiceFakes.h"
#include "combat/CombatDeathHandlerExecution.h"
#include "match/player/entity/PlayerBaseEntity.h"

using namespace Quillory::Match;
using Testing::PlayerRig;

namespace {

// Two clients (actors 1 and 2), each with its human player, in different teams.
class PlayerBaseEntityTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(rig.Join(0, 1, "u1"));
        ASSERT_TRUE(rig.Join(1, 2, "u2"));
        rig.Spawn(0, {0, 0, 0});
        rig.Spawn(1, {5, 0, 0});
        rig.hub.Step(4);
        // Each client has to hold a ready copy of the other's player, since the tests read both
        // sides directly.
        ASSERT_TRUE(rig.Of(0, 2).IsInitialized());
        ASSERT_TRUE(rig.Of(1, 1).IsInitialized());
    }
    PlayerRig rig{2};
};

TEST_F(PlayerBaseEntityTest, InitReadsTheOwnersIdentityAndRegisters) {
    for (size_t i = 0; i < 2; ++i) {
        PlayerBaseEntity& p1 = rig.Of(i, 1);
        EXPECT_EQ(p1.PlayerId(), "u1");
        EXPECT_EQ(p1.CurrentTeam(), 1);
        EXPECT_FALSE(p1.IsBot());
        // Both clients hold both players, but player 1 is mine and local only on client 0.
        EXPECT_EQ(p1.IsMine(), i == 0);
        EXPECT_EQ(p1.IsLocalPlayer(), i == 0);
        EXPECT_FLOAT_EQ(p1.CurrentHealth(), 100);
        rig.On(i, [&] {
            auto* t = InGameTargets::Instance();
            EXPECT_EQ(t->GetDealerById("u1"), &p1);
            // The registry returns the interface pointer, so the entity is converted to the same
            // type before the comparison.
            EXPECT_EQ(t->GetPlayerById("u2"), static_cast<IRegisteredPlayer*>(&rig.Of(i, 2)));
            EXPECT_EQ(t->GetDamageableByCollider(p1.characterController.Get()), &p1);
        });
        // The player's first weapon is 0; further registrations count on.
        EXPECT_EQ(p1.Weapon()->WeaponId(), 0);
    }
    rig.On(0, [&] {
        ShotgunWeapon extra;
        EXPECT_EQ(rig.Of(0, 1).RegisterWeapon(extra), 1);
    });
}

TEST_F(PlayerBaseEntityTest, ARevealFromGrassRestartsTheFadeOfThatPlayerOnEveryClient) {
    int restarts[2] = {0, 0};
    for (size_t i = 0; i < 2; ++i) {
        // Subscribed on both instances of player 1, the owner's and the copy.
        rig.Of(i, 1).networkController->GrassFadeRestarted.Add([&restarts, i] { ++restarts[i]; }).Detach();
    }
    rig.On(0, [&] { rig.Of(0, 1).RevealFromGrass(); });
    rig.hub.Step(2);
    // Exactly one on the owner too: its own call and the message to the others must not add up to
    // two restarts.
    EXPECT_EQ(restarts[0], 1);
    EXPECT_EQ(restarts[1], 1);
}

TEST_F(PlayerBaseEntityTest, CombatParametersAnswerKnownNamesOnly) {
    PlayerBaseEntity& p = rig.Of(0, 1);
    p.SetMoving(true);
    struct Case {
        const char* name;
        bool known;
        float value;
    } cases[] = {{"Moving", true, 1},      {"CurrentHealth", true, 100}, {"Damage", true, 10},
                 {"MaxHealth", true, 100}, {"BulletSpeed", true, 30},    {"Shooting", true, 0},
                 {"Critical", true, 0},    {"Nonsense", false, 0}};
    for (const auto& c : cases) {
        // Starts at -1 so that the Nonsense row also proves that an unknown name sets the value to
        // 0 instead of leaving it alone. Flags are answered as 1 or 0.
        float v = -1;
        rig.On(0, [&] { EXPECT_EQ(p.GetCombatParameterValue(c.name, v), c.known) << c.name; });
        EXPECT_FLOAT_EQ(v, c.value) << c.name;
    }
}

TEST_F(PlayerBaseEntityTest, BuffedStatisticsMultiplyTheBalanceRow) {
    PlayerBaseEntity& p = rig.Of(0, 1);
    std::map<BuffType, float> m{{BuffType::MaxHealth, 1.5f},
                                {BuffType::Damage, 2},
                                {BuffType::DamagePack, 1.5f},
                                {BuffType::WalkSpeed, 2},
                                {BuffType::FireRate, 2}};
    rig.On(0, [&] {
        // Only this player's id gets the multipliers; any other id, and any type not in the map,
        // keeps the neutral factor 1.
        Testing::BindFake<IPlayerBuffs>(Engine::World::Current(), std::make_shared<Testing::ChosenBuffs>())
            ->multiplier = [&](const std::string& id, BuffType t) {
            return id == p.PlayerId() && m.count(t) ? m[t] : 1.0f;
        };
    });
    // The base values are 100 health and 10 damage: 100 × 1.5 = 150, and 10 × 2 × 1.5 = 30 because
    // both damage types multiply.
    EXPECT_FLOAT_EQ(p.MaxHealth(), 150);
    EXPECT_FLOAT_EQ(p.Damage(), 30);
    EXPECT_FLOAT_EQ(p.BaseDamage(), 10);
    EXPECT_FLOAT_EQ(p.MoveSpeed(), rig.stats.moveSpeed * 2);
    // WalkSpeed() gives the plain balance value, although the buff type of that name is active;
    // the buffed value is MoveSpeed().
    EXPECT_FLOAT_EQ(p.WalkSpeed(), rig.stats.moveSpeed);
    // avgDps + (30 - 10) x fire rate 2.
    EXPECT_FLOAT_EQ(p.EffectiveDps(), rig.stats.avgDps + 40);
    // The weapon reads the buffed values at every shot.
    EXPECT_FLOAT_EQ(p.Weapon()->Damage(), 30);
}

// A buff service that gives the player a slot: each stat that two types scale multiplies both,
// read by the player's slot, and a multiplier changed later counts at the next read.
struct SlottedBuffs : IPlayerBuffs {
    std::string player;
    std::map<BuffType, float> multipliers;
    // -1 stands for a player without a slot.
    int32_t BuffSlot(const std::string& id) override { return id == player ? 7 : -1; }
    // The factor of 100 makes a read by id stand out: it would push any of the expected values far
    // off.
    float BuffMultiplier(const std::string&, BuffType) override { return 100.0f; }  // never asked with a slot
    float BuffMultiplierAt(int32_t slot, BuffType type) override {
        return slot == 7 && multipliers.count(type) ? multipliers[type] : 1.0f;
    }
};

TEST_F(PlayerBaseEntityTest, StatisticsOfTwoBuffTypesReadBothByThePlayersSlot) {
    PlayerBaseEntity& p = rig.Of(0, 1);
    std::shared_ptr<SlottedBuffs> buffs;
    rig.On(0, [&] {
        // The pointer is kept outside the world so that the rows can change the multipliers while
        // the service stays bound.
        buffs = std::make_shared<SlottedBuffs>();
        buffs->player = p.PlayerId();
        Engine::Services::Of(Engine::World::Current()).Bind<IPlayerBuffs>(buffs);
    });
    struct Case {
        const char* stat;
        BuffType first, second;
        std::function<float()> read;
        float base;
    };
    const std::vector<Case> cases = {
        {"move speed", BuffType::WalkSpeed, BuffType::WalkSpeedFromEnemy, [&] { return p.MoveSpeed(); }, rig.stats.moveSpeed},
        {"fire rate", BuffType::FireRate, BuffType::FireRateFromEnemy, [&] { return p.FireRate(); }, rig.stats.fireRate},
        {"damage", BuffType::Damage, BuffType::DamagePack, [&] { return p.Damage(); }, 10.0f},
        // The pair read together answers each of the two alone.
        {"move speed of the pair", BuffType::WalkSpeed, BuffType::WalkSpeedFromEnemy,
         [&] { return p.MoveSpeedAndFireRate().first; }, rig.stats.moveSpeed},
        {"fire rate of the pair", BuffType::FireRate, BuffType::FireRateFromEnemy,
         [&] { return p.MoveSpeedAndFireRate().second; }, rig.stats.fireRate},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stat);
        rig.On(0, [&] {
            // Each row starts without buffs. For damage the four reads give 10, then 10 × 2 = 20,
            // then 20 × 0.5 = 10, and 10 × 3 × 0.5 = 15. The last one fails if a multiplier is
            // remembered from an earlier read.
            buffs->multipliers.clear();
            EXPECT_FLOAT_EQ(c.read(), c.base);
            buffs->multipliers[c.first] = 2.0f;
            EXPECT_FLOAT_EQ(c.read(), c.base * 2.0f);
            buffs->multipliers[c.second] = 0.5f;
            EXPECT_FLOAT_EQ(c.read(), c.base * 2.0f * 0.5f);
            buffs->multipliers[c.first] = 3.0f;
            EXPECT_FLOAT_EQ(c.read(), c.base * 3.0f * 0.5f);
        });
    }
}

TEST_F(PlayerBaseEntityTest, WhoMayDamageWhom) {
    PlayerBaseEntity& p1 = rig.Of(0, 1);
    PlayerBaseEntity& p2 = rig.Of(0, 2);
    // The two are in different teams, and nothing protects the victim yet.
    EXPECT_TRUE(p2.IsCanBeDamaged(&p1));
    EXPECT_FALSE(p1.IsCanBeDamaged(&p1));
    p2.SetImmortal(true);
    EXPECT_FALSE(p2.IsCanBeDamaged(&p1));
    // Lifted again, so that the refusal after the kill comes from the death alone.
    p2.SetImmortal(false);
    rig.On(0, [&] { p2.Kill(); });
    EXPECT_FALSE(p2.IsCanBeDamaged(&p1));
}

TEST_F(PlayerBaseEntityTest, DamageAppliedOnOneClientIsAgreedByBothAndFatalKillsEverywhere) {
    std::vector<std::string> order[2];
    for (size_t i = 0; i < 2; ++i) {
        rig.On(i, [&] {
            PlayerBaseEntity& victim = rig.Of(i, 2);
            victim.Notified.Add([&order, i] { order[i].push_back("Notified"); }).Detach();
            victim.Killed.Add([&order, i](const std::string& k) { order[i].push_back("Killed " + k); }).Detach();
            // S() is asked while client i's world is current, and each log ends up with one
            // AnyPlayerKilled. The event thus belongs to a client and is not shared between the
            // two.
            PlayerBaseEntity::S().AnyPlayerKilled.Add(
                [&order, i](PlayerBaseEntity*, CombatConstructionSystem::IDamageDealer* k) {
                    order[i].push_back("AnyPlayerKilled " + (k ? k->idDealer() : std::string("none")));
                }).Detach();
            victim.KilledDamagable.Add([&order, i](CombatConstructionSystem::IDamageable*) {
                order[i].push_back("OnKilledDamagable");
            }).Detach();
        });
    }
    // Client 0 (the shooter) detects two hits on its copy of player 2.
    rig.On(0, [&] { rig.Of(0, 2).ApplyDamage(60, &rig.Of(0, 1), nullptr); });
    rig.hub.Step(3);
    // 100 - 60 = 40 on both sides: the hit was applied to a copy on client 0 and reached the owner
    // by message.
    EXPECT_FLOAT_EQ(rig.Of(0, 2).CurrentHealth(), 40);
    EXPECT_FLOAT_EQ(rig.Of(1, 2).CurrentHealth(), 40);
    // Damage equal to the remaining health is Fatal: both clients run the death.
    rig.On(0, [&] { rig.Of(0, 2).ApplyDamage(40, &rig.Of(0, 1), nullptr); });
    rig.hub.Step(3);
    // The order is part of the contract, and each entry occurs once, on the dealer's client as on
    // the victim's.
    const std::vector<std::string> expected{"Notified", "Killed u1", "AnyPlayerKilled u1",
                                            "OnKilledDamagable"};
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(rig.Of(i, 2).IsKilled()) << i;
        EXPECT_FLOAT_EQ(rig.Of(i, 2).CurrentHealth(), 0) << i;
        EXPECT_EQ(order[i], expected) << i;
        rig.On(i, [&] {
            const auto& alive = InGameTargets::Instance()->AlivePlayers();
            // The list holds interface pointers, hence the cast. A count of 0 means that the dead
            // player has left the list of the living on this client.
            EXPECT_EQ(std::count(alive.begin(), alive.end(), static_cast<IRegisteredPlayer*>(&rig.Of(i, 2))),
                      0);
        });
    }
}

TEST_F(PlayerBaseEntityTest, OwnerOnlyDamageCountsOnTheVictimsOwnClientAlone) {
    // Player 2 is owned by client 1. A mob weapon's damage is applied where the victim is owned;
    // a copy refuses it silently, and a refusal by IsCanBeDamaged stands whatever the flag says.
    struct Case {
        const char* what;
        size_t client;
        bool ownerOnly;
        bool immortal;
        float health;
    } cases[] = {{"owner-only on a copy", 0, true, false, 100},
                 {"owner-only on the owner", 1, true, false, 80},
                 {"plain on a copy", 0, false, false, 60},
                 {"owner-only on the owner, immortal", 1, true, true, 60}};
    int hits = 0;
    // Counts hits on client 0's copy only, because that is where a silent refusal has to be shown.
    rig.On(0, [&] { rig.Of(0, 2).DamageTaken.Add([&hits](auto&&...) { ++hits; }).Detach(); });
    // The victim's health carries over: the copy refuses and it stays 100, the owner accepts and
    // it falls to 80, the plain hit on the copy takes it to 60, and immortality keeps it there.
    for (const auto& c : cases) {
        hits = 0;
        CombatConstructionSystem::DamageParams params;
        params.ownerOnly = c.ownerOnly;
        PlayerBaseEntity& victim = rig.Of(c.client, 2);
        // Set just on the instance that receives the hit, and cleared right after it so that the
        // next row starts without protection.
        victim.SetImmortal(c.immortal);
        rig.On(c.client, [&] { victim.ApplyDamage(20, &rig.Of(c.client, 1), &params); });
        victim.SetImmortal(false);
        rig.hub.Step(3);
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_FLOAT_EQ(rig.Of(i, 2).CurrentHealth(), c.health) << c.what << i;
        }
        // Health alone would not show a refused hit that still raised DamageTaken. Other rows may
        // raise it rightly, so they are not checked.
        if (c.client == 0 && c.ownerOnly) {
            EXPECT_EQ(hits, 0) << c.what;
        }
    }
}

TEST_F(PlayerBaseEntityTest, TrainingHealthFloorLimitsTheLocalPlayer) {
    rig.ClientState(1).mode = GameMode::BattleRoyaleTraining;
    // The floor is set at initialisation: spawn a fresh local player on client 1 in a training mode.
    PlayerRig training(1);
    // Has to be set before Spawn, as the entity decides during its initialisation whether it has a
    // health floor.
    training.ClientState(0).mode = GameMode::FirstStepsTutorial;
    ASSERT_TRUE(training.Join(0, 1, "solo"));
    training.Spawn(0, {});
    training.hub.Step(3);
    PlayerBaseEntity& me = training.Of(0, 1);
    ASSERT_TRUE(me.IsHealthFloorActive());
    training.On(0, [&] {
        Engine::GameObject* go = Engine::World::Current().CreateGameObject("Enemy");
        // A dealer with no entity behind it; it offers just an id, a foreign team and ownership by
        // this client.
        struct Enemy : CombatConstructionSystem::IDamageDealer {
            std::string idDealer() const override { return "enemy"; }
            int32_t CurrentTeam() const override { return 9; }
            bool IsMine() const override { return true; }
            CombatConstructionSystem::IDamageable* Damageable() const override { return nullptr; }
            Engine::Transform* mainTransform() const override { return nullptr; }
        } enemy;
        (void)go;
        // 15 - 50 would be -35, but the floor stops the loss at 10. From then on the player cannot
        // be damaged, and the second hit changes nothing.
        me.SetCurrentHealth(15);
        me.ApplyDamage(50, &enemy, nullptr);
        EXPECT_FLOAT_EQ(me.CurrentHealth(), 10);
        EXPECT_FALSE(me.IsCanBeDamaged(&enemy));
        me.ApplyDamage(50, &enemy, nullptr);
        EXPECT_FLOAT_EQ(me.CurrentHealth(), 10);
    });
}

TEST_F(PlayerBaseEntityTest, BattleRoyaleTrainingHalvesBotOnBotDamage) {
    rig.ClientState(0).mode = GameMode::BattleRoyaleTraining;
    // Bots are run by the room owner (client 0).
    rig.Spawn(0, {0, 0, 3}, {true, std::string("botA"), int32_t(3), std::string("Bot A")});
    rig.Spawn(0, {0, 0, 6}, {true, std::string("botB"), int32_t(4), std::string("Bot B")});
    rig.hub.Step(3);
    PlayerBaseEntity& a = rig.Bot(0, "botA");
    PlayerBaseEntity& b = rig.Bot(0, "botB");
    EXPECT_TRUE(a.IsBot());
    EXPECT_EQ(a.Nickname(), "Bot A");
    rig.On(0, [&] {
        // Bot against bot counts half: 100 - 20 × 0.5 = 90. The same 20 dealt by a human counts in
        // full: 90 - 20 = 70.
        b.ApplyDamage(20, &a, nullptr);
        EXPECT_FLOAT_EQ(b.CurrentHealth(), 90);
        b.ApplyDamage(20, &rig.Of(0, 1), nullptr);
        EXPECT_FLOAT_EQ(b.CurrentHealth(), 70);
    });
}

TEST_F(PlayerBaseEntityTest, BotLevelFollowsTheRoomAverageLessOne) {
    struct Case {
        std::vector<int32_t> levels;
        int32_t expected;
    } cases[] = {{{1, 1}, 1}, {{2, 3, 4}, 2}, {{10, 12}, 10}};
    // The averages are 1, 3 and 11. Less one that gives 0, 2 and 10, and the 0 is raised to the
    // lowest level, 1.
    for (const auto& c : cases) {
        PlayerRig r(c.levels.size());
        for (size_t i = 0; i < c.levels.size(); ++i)
            ASSERT_TRUE(r.Join(i, 1, "u" + std::to_string(i), c.levels[i]));
        // The clients have only joined and nobody but the bot is spawned, so its level comes from
        // the people in the room and not from player entities.
        r.Spawn(0, {}, {true, std::string("bot"), int32_t(2), std::string("Bot")});
        r.hub.Step(3);
        EXPECT_EQ(r.Bot(0, "bot").Level(), c.expected);
    }
}

TEST_F(PlayerBaseEntityTest, HealStopsAtMaximumAndDoesNothingForTheDead) {
    PlayerBaseEntity& p2 = rig.Of(1, 2);
    // One log for the owner's Healed and one for HealthAdded on the other client's copy.
    std::vector<float> healed, remote;
    p2.Healed.Add([&](float a) { healed.push_back(a); }).Detach();
    rig.Of(0, 2).HealthAdded.Add([&](float a) { remote.push_back(a); }).Detach();
    rig.On(0, [&] { rig.Of(0, 2).SetCurrentHealth(70); });  // the copy saw the same damage
    rig.On(1, [&] {
        p2.SetCurrentHealth(70);
        // 70 + 50 is cut at 100, so both events report the 30 actually gained and not the 50 asked
        // for.
        p2.Heal(50);
    });
    rig.hub.Step(3);
    EXPECT_FLOAT_EQ(p2.CurrentHealth(), 100);
    EXPECT_EQ(healed, std::vector<float>{30});
    EXPECT_EQ(remote, std::vector<float>{30});
    // A dead player must not come back through healing: health stays 0 and no second Healed is
    // raised.
    rig.On(1, [&] {
        p2.Kill();
        p2.Heal(50);
    });
    rig.hub.Step(3);
    EXPECT_EQ(healed.size(), 1u);
    EXPECT_FLOAT_EQ(p2.CurrentHealth(), 0);
}

TEST_F(PlayerBaseEntityTest, ReduceMaxHealthLowersHealthWithoutHitEvents) {
    // Client 1's instance of player 1 is a copy, so its death is not its own to decide.
    PlayerBaseEntity& p = rig.Of(1, 1);
    int taken = 0, hits = 0;
    p.DamageTaken.Add([&](float, CombatConstructionSystem::IDamageDealer*) { ++taken; }).Detach();
    rig.On(1, [&] {
        PlayerBaseEntity::S().AnyPlayerHit.Add(
            [&](PlayerBaseEntity*, CombatConstructionSystem::IDamageDealer*, float,
                const CombatConstructionSystem::DamageParams&) { ++hits; }).Detach();
        // 100 - 30 = 70, with neither DamageTaken nor AnyPlayerHit: a lowered maximum is not a
        // hit.
        p.ReceiveNetworkDamage(30, "u1", "u2", DamageKind::ReduceMaxHealth, std::nullopt);
        EXPECT_FLOAT_EQ(p.CurrentHealth(), 70);
        EXPECT_EQ(taken + hits, 0);
        // A non-fatal damage taking a remote copy below zero waits for the owner's kill.
        p.ReceiveNetworkDamage(80, "u2", "u2", DamageKind::Common, std::nullopt);
    });
    // Both counts come from the second, Common damage alone.
    EXPECT_EQ(taken, 1);
    EXPECT_EQ(hits, 1);
    // Health is now 70 - 80 = -10, but only a kill from the owner may end the copy's life.
    EXPECT_FALSE(p.IsKilled());
}

// The health bars read HealthNow every frame: it answers what the parameters answer, buffed
// maximum and health above the maximum or below zero included.
TEST_F(PlayerBaseEntityTest, HealthNowAnswersWhatTheParametersAnswer) {
    PlayerBaseEntity& p = rig.Of(0, 2);
    // Captured by reference, so every row can change the maximum without binding a new service.
    float maxMultiplier = 1;
    rig.On(0, [&] {
        Testing::BindFake<IPlayerBuffs>(Engine::World::Current(), std::make_shared<Testing::ChosenBuffs>())
            ->multiplier = [&](const std::string& id, BuffType t) {
            return id == p.PlayerId() && t == BuffType::MaxHealth ? maxMultiplier : 1.0f;
        };
    });
    const struct {
        float health, multiplier, maximum;
    } cases[] = {{100, 1, 100}, {37.5f, 1, 100}, {0, 1, 100}, {-4, 1, 100}, {130, 1.5f, 150}, {1, 0, 0}};
    for (const auto& c : cases) {
        p.SetCurrentHealth(c.health);
        maxMultiplier = c.multiplier;
        const auto parameters = p.Parameters();
        const auto health = p.HealthNow();
        EXPECT_FLOAT_EQ(health.current, c.health) << c.health;
        EXPECT_FLOAT_EQ(health.maximum, c.maximum) << c.multiplier;
        // Exact equality here, unlike the comparison with the table: both ways of reading must
        // give the very same float.
        EXPECT_EQ(health.current, parameters.currentHealth()) << c.health;
        EXPECT_EQ(health.maximum, parameters.maxHealth()) << c.multiplier;
    }
}

// The yaw is worked out again only for another rotation: a turn after frames of standing still,
// a turn back, and the same rotation with its signs flipped all give the frame's own yaw change.
TEST_F(PlayerBaseEntityTest, YawDeltaFollowsEveryTurnAfterFramesWithout) {
    PlayerBaseEntity& p = rig.Of(0, 1);
    const glm::vec3 up(0, 1, 0);
    const glm::quat half = glm::angleAxis(glm::radians(90.0f), up);
    // The yaw changes by about 0, -75, 0, 0, 75, 60, 0, -90 and 0 degrees from frame to frame. A
    // quaternion and its negative describe the same rotation, so the two sign flips must give 0.
    const glm::quat frames[] = {glm::angleAxis(glm::radians(30.0f), up), glm::angleAxis(glm::radians(30.0f), up),
                                glm::angleAxis(glm::radians(-45.0f), up), glm::angleAxis(glm::radians(-45.0f), up),
                                glm::angleAxis(glm::radians(-45.0f), up), glm::angleAxis(glm::radians(30.0f), up),
                                half, -half, glm::quat(1, 0, 0, 0), glm::quat(-1, -0.0f, -0.0f, -0.0f)};
    rig.On(0, [&] {
        // The first frame only sets the yaw that the next ones are measured from; the loop
        // therefore begins at 1.
        p.transform()->SetRotation(frames[0]);
        p.LateUpdate();
        float before = glm::degrees(glm::yaw(p.transform()->rotation()));
        for (size_t i = 1; i < std::size(frames); ++i) {
            p.transform()->SetRotation(frames[i]);
            p.LateUpdate();
            const float now = glm::degrees(glm::yaw(p.transform()->rotation()));
            // Compared exactly, as both sides subtract yaws worked out in the same way; a skipped
            // or late update would show as a difference.
            EXPECT_EQ(p.YawDelta(), now - before) << "frame " << i;
            before = now;
        }
    });
}

TEST_F(PlayerBaseEntityTest, RespawnGivesThreeSecondsOfImmortalityOutsideBattleRoyale) {
    struct Case {
        GameMode mode;
        bool immortal;
    } cases[] = {{GameMode::Deathmatch, true}, {GameMode::BattleRoyale, false}};
    for (const auto& c : cases) {
        rig.ClientState(0).mode = c.mode;
        PlayerBaseEntity& p = rig.Of(0, 1);
        rig.On(0, [&] {
            // Killing first makes the teleport a real respawn, which has to bring back life and
            // full health on the other client too.
            p.Kill();
            p.RaiseTeleported({2, 0, 2}, glm::quat(1, 0, 0, 0));
        });
        rig.hub.Step(2);
        EXPECT_FALSE(p.IsKilled());
        EXPECT_FALSE(rig.Of(1, 1).IsKilled());
        EXPECT_FLOAT_EQ(rig.Of(1, 1).CurrentHealth(), 100);
        // Protection and its visible effect go together: both in Deathmatch, neither in Battle
        // Royale.
        EXPECT_EQ(p.IsProtected(), c.immortal);
        EXPECT_EQ(p.IsEffectShown(PlayerEffectType::Immortality), c.immortal);
        // Long enough for the immortality to run out, after which the effect must be gone as well.
        rig.hub.Step(190);
        EXPECT_FALSE(p.IsProtected());
        EXPECT_FALSE(p.IsEffectShown(PlayerEffectType::Immortality));
    }
}

// Executed at once, so the unit counts it as active; records the order of the handlers run.
struct ReviveHandler : CombatConstructionSystem::CombatDeathHandlerExecution {
    // Binding comes first, as the execution needs its unit. A handler that has not been executed
    // is not counted as active, so the fields that steer the revival are best set before this
    // call.
    void Arm(CombatConstructionSystem::CombatUnit* unit, std::vector<int>* log, int tag) {
        Bind(unit, nullptr);
        ExecuteDirect({});
        log_ = log;
        tag_ = tag;
    }
    void HandleDeath() override {
        ++handled;
        if (log_) log_->push_back(tag_);
    }
    int handled = 0;
    // May stay null; the handler then runs without leaving a trace in a log.
    std::vector<int>* log_ = nullptr;
    int tag_ = 0;
};

TEST_F(PlayerBaseEntityTest, ADeathHandlerInterruptsDeathAndRevivesInPlace) {
    PlayerBaseEntity& owner = rig.Of(1, 2);
    ReviveHandler* h = nullptr;
    std::vector<int> ran;
    rig.On(1, [&] {
        // A plain handler first, then the reviving one: both run, in registration order.
        owner.gameObject()->AddComponent<ReviveHandler>()->Arm(&owner, &ran, 1);
        h = owner.gameObject()->AddComponent<ReviveHandler>();
        // This handler stops the death and sets the health afterwards; the first one keeps the
        // defaults and merely runs.
        h->interuptDeath = true;
        h->setHealthOnRevive = true;
        h->healthOnRevive = 35;
        h->Arm(&owner, &ran, 2);
    });
    ASSERT_TRUE(h->IsExecuted());
    // Exactly the full health of 100, so the hit is fatal and the handlers are asked. The player
    // ends alive with the 35 of the second handler.
    rig.On(1, [&] { owner.ApplyDamage(100, &rig.Of(1, 1), nullptr); });
    rig.hub.Step(3);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_FALSE(owner.IsKilled());
    EXPECT_FLOAT_EQ(owner.CurrentHealth(), 35);
    // The revival is broadcast as a respawn at the entity's own position.
    EXPECT_FALSE(rig.Of(0, 2).IsKilled());
}

TEST_F(PlayerBaseEntityTest, TheLocalPlayersDeathIsCountedWithItsSource) {
    rig.Spawn(1, {0, 0, 9}, {true, std::string("bot"), int32_t(1), std::string("Bot")});
    rig.hub.Step(3);
    // A source of damage that is no player: it has neither a damageable nor a transform, and its
    // team matches nobody's.
    struct Zone : CombatConstructionSystem::IDamageDealer {
        std::string idDealer() const override { return "zone"; }
        int32_t CurrentTeam() const override { return -1; }
        bool IsMine() const override { return true; }
        CombatConstructionSystem::IDamageable* Damageable() const override { return nullptr; }
        Engine::Transform* mainTransform() const override { return nullptr; }
    } zone;
    PlayerBaseEntity& me = rig.Of(1, 2);
    std::shared_ptr<Testing::CountedDeaths> records;
    rig.On(1, [&] {
        records = Testing::BindFake<IPlayerDeathRecords>(Engine::World::Current(),
                                                         std::make_shared<Testing::CountedDeaths>());
    });
    // Tells the fake how to classify this dealer; the human and the bot need no such entry.
    records->sources[&zone] = DeathSource::Zone;
    // The damage core finds its dealer in the registry.
    rig.On(1, [&] { InGameTargets::Instance()->RegisterDealer(zone); });
    // One round for each kind of killer, in the order of the expected list: human, bot, zone and
    // none.
    CombatConstructionSystem::IDamageDealer* killers[] = {&rig.Of(1, 1), &rig.Bot(1, "bot"), &zone, nullptr};
    for (auto* killer : killers) {
        rig.On(1, [&] {
            // The respawn that ended the previous round made the player immortal, and the next hit
            // would be refused.
            me.SetImmortal(false);
            me.ApplyDamage(1000, killer, nullptr);
            // The round without a dealer ends with an explicit Kill(), and still has to count as
            // one death.
            if (!killer) me.Kill();
            me.RaiseTeleported({0, 0, 5}, glm::quat(1, 0, 0, 0));
        });
    }
    // The zone is a local of this test, so the registry must not keep pointing to it.
    rig.On(1, [&] { InGameTargets::Instance()->UnregisterDealer("zone"); });
    // No killer (itself) counts as a player.
    EXPECT_EQ(records->deaths, (std::vector<DeathSource>{DeathSource::Player, DeathSource::Bot, DeathSource::Zone,
                                                         DeathSource::Player}));
    EXPECT_EQ(records->kills, 0) << "only the local player's own kills are counted";
}

// An offline player has no id the registry knows: on the client that dealt them its hits and its
// kill are still its own (the kill feed and the kill count read the dealer).
TEST_F(PlayerBaseEntityTest, AHitByADealerWithoutARegisteredIdStaysItsOwnWhereItWasDealt) {
    struct Unregistered : CombatConstructionSystem::IDamageDealer {
        std::string idDealer() const override { return ""; }
        int32_t CurrentTeam() const override { return 7; }
        bool IsMine() const override { return true; }
        CombatConstructionSystem::IDamageable* Damageable() const override { return nullptr; }
        Engine::Transform* mainTransform() const override { return nullptr; }
    } shooter;
    // The dealers are logged as pointers, so the checks show that the object itself was handed on
    // and not one found by its id.
    std::vector<CombatConstructionSystem::IDamageDealer*> damagedBy, killedBy;
    rig.On(0, [&] {
        PlayerBaseEntity::S().AnyPlayerDamaged.Add(
            [&](PlayerBaseEntity*, float, CombatConstructionSystem::IDamageDealer* d) { damagedBy.push_back(d); }).Detach();
        PlayerBaseEntity::S().AnyPlayerKilled.Add(
            [&](PlayerBaseEntity*, CombatConstructionSystem::IDamageDealer* k) { killedBy.push_back(k); }).Detach();
        rig.Of(0, 2).ApplyDamage(30, &shooter, nullptr);
        rig.Of(0, 2).ApplyDamage(1000, &shooter, nullptr);
    });
    // Lets the messages of both hits run their course, which must not add a second report on the
    // dealer's client.
    rig.hub.Step(3);
    using Dealers = std::vector<CombatConstructionSystem::IDamageDealer*>;
    // Two hits, 30 and then a fatal 1000, give two damage reports but one kill.
    EXPECT_EQ(damagedBy, (Dealers{&shooter, &shooter}));
    EXPECT_EQ(killedBy, Dealers{&shooter});
}

TEST_F(PlayerBaseEntityTest, LocalTeamBeforeAndAfterTheLocalPlayerExists) {
    PlayerBaseEntity& p2 = rig.Of(0, 2);
    rig.On(0, [&] {
        auto& services = Engine::Services::Of(Engine::World::Current());
        // Holds on to the real source while the fake takes its place, so that it can be bound
        // again below.
        auto keep = services.Shared<ILocalPlayerSource>();
        // The fake knows a local team but no local player, as before the player has been spawned.
        Testing::BindFake<ILocalPlayerSource>(Engine::World::Current(), std::make_shared<Testing::FixedLocalTeam>())
            ->team = 2;
        EXPECT_TRUE(p2.IsLocalTeam());
        // The argument is passed by reference and written to. It starts non-null so that the reset
        // to null can be seen.
        PlayerBaseEntity* named = &p2;
        EXPECT_TRUE(p2.IsLocalTeam(named));
        EXPECT_EQ(named, nullptr) << "no local player yet: the team came from the client";
        services.Bind<ILocalPlayerSource>(keep);
        // With the real source back, the local player is player 1 of team 1, and player 2 is in
        // the other team.
        EXPECT_FALSE(p2.IsLocalTeam());
        EXPECT_FALSE(p2.IsLocalTeam(named));
        // The local player is reported even though the answer was false.
        EXPECT_EQ(named, services.Get<ILocalPlayerSource>().LocalPlayer());
    });
}

TEST_F(PlayerBaseEntityTest, LeavingBattleRoyaleAliveThrowsThreeGemsOnTheRoomOwnerOnly) {
    std::shared_ptr<Testing::ThrownGems> gems[2];
    for (size_t i = 0; i < 2; ++i) {
        // Set on both clients, so that the difference in the result comes from who owns the room
        // and not from the mode.
        rig.ClientState(i).mode = GameMode::BattleRoyale;
        rig.On(i, [&] {
            gems[i] = Testing::BindFake<IGemThrower>(Engine::World::Current(), std::make_shared<Testing::ThrownGems>());
        });
    }
    for (size_t i = 0; i < 2; ++i) {
        // Each client removes its own instance of player 2, still alive. The destruction takes
        // effect in the steps that follow.
        rig.On(i, [&] { Engine::World::Current().Destroy(rig.Of(i, 2).gameObject()); });
    }
    rig.hub.Step(2);
    EXPECT_EQ(gems[0]->thrown.size(), 3u);
    // Client 1 owns the player but not the room, and throws nothing; otherwise the gems would
    // appear twice.
    EXPECT_EQ(gems[1]->thrown.size(), 0u);
    for (const auto& [from, to] : gems[0]->thrown) {
        // The gems start at height 0.3 and land at most 2 units away. Only x and z enter the
        // distance, so a different landing height does not matter.
        EXPECT_NEAR(from.y, 0.3f, 1e-5);
        EXPECT_LE(glm::length(glm::vec2(to.x - from.x, to.z - from.z)), 2.0f);
    }
}

}  // namespace

namespace {

// An entity asks the services bound in its own world, whichever world is current when it is asked.
TEST(PlayerBaseEntityServicesTest, AnEntityAsksTheServicesOfItsOwnWorld) {
    PlayerRig rig{2};
    for (size_t i = 0; i < 2; ++i) {
        // World 0 answers with team 0 and world 1 with team 1, so the answer reveals which world
        // was asked.
        rig.On(i, [&] {
            Testing::BindFake<ILocalPlayerSource>(Engine::World::Current(),
                                                   std::make_shared<Testing::FixedLocalTeam>())
                ->team = static_cast<int32_t>(i);
        });
    }
    PlayerBaseEntity* e = nullptr;
    // Created as a bare component without a network spawn, so its team is still 0.
    rig.On(0, [&] { e = Engine::World::Current().CreateGameObject("Player")->AddComponent<PlayerBaseEntity>(); });
    // World 1 is current here. Asking the current world would give team 1 and the answer false.
    rig.On(1, [&] { EXPECT_TRUE(e->IsLocalTeam()) << "team 0 is the local team of the entity's own world"; });
    // Removed in its own world, while the rig still exists.
    rig.On(0, [&] { Engine::World::Current().DestroyImmediate(e->gameObject()); });
}

}  // namespace
