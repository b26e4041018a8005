#include <gtest/gtest.h>

#include "PlayerRig.h"

using namespace Quillory::Match;
using Testing::PlayerRig;

namespace {

// Two clients in one room on the hub: player 1 shoots player 2 with a shotgun until it dies; the
// game mode's part (respawning the dead on its owner) is played by the test.
TEST(DuelTest, ShotgunUntilDeathThenRespawnAndBothClientsAgree) {
    PlayerRig rig(2);
    rig.localParts = true;
    rig.stats.fireRate = 2;
    rig.stats.ammoSlots = 3;
    ASSERT_TRUE(rig.Join(0, 1, "u1"));
    ASSERT_TRUE(rig.Join(1, 2, "u2"));
    rig.Spawn(0, {0, 0, 0});
    rig.Spawn(1, {0, 0, 5});
    rig.hub.Step(4);

    std::vector<float> health[2];
    std::vector<std::string> killers[2];
    for (size_t i = 0; i < 2; ++i) {
        PlayerBaseEntity& victim = rig.Of(i, 2);
        victim.DamageTaken.Add([&health, &victim, i](float, CombatConstructionSystem::IDamageDealer*) {
            health[i].push_back(victim.CurrentHealth());
        }).Detach();
        victim.Killed.Add([&killers, i](const std::string& k) { killers[i].push_back(k); }).Detach();
    }
    // Player 1 takes one step, then stands still and lets the auto-aim choose.
    auto& shooter = rig.ClientState(0);
    shooter.stick.value = {0, 1};
    rig.hub.Step(3);
    shooter.stick.value = {0, 0};
    ASSERT_TRUE(shooter.controller->HasMoved());
    ASSERT_TRUE(rig.hub.StepUntil([&] { return rig.Of(0, 2).IsKilled() && rig.Of(1, 2).IsKilled(); }, 900));
    rig.hub.Step(2);
    EXPECT_EQ(rig.Of(0, 1).CurrentTarget(), nullptr) << "a dead target is dropped";

    // Every hit was seen by both clients, in the same order and with the same health values.
    ASSERT_GE(health[0].size(), 2u);
    EXPECT_EQ(health[0], health[1]);
    EXPECT_LE(health[0].back(), 0.0f);
    EXPECT_EQ(killers[0], std::vector<std::string>{"u1"});
    EXPECT_EQ(killers[1], std::vector<std::string>{"u1"});
    for (size_t i = 0; i < 2; ++i) EXPECT_FLOAT_EQ(rig.Of(i, 2).CurrentHealth(), 0) << i;

    // The shooter lets go; the mode respawns the dead player on its owner after its delay.
    shooter.stick.enabled = false;
    rig.hub.Step(120);
    rig.On(1, [&] { rig.Of(1, 2).RaiseTeleported({0, 0, 5}, glm::quat(1, 0, 0, 0)); });
    rig.hub.Step(3);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(rig.Of(i, 2).IsKilled()) << i;
        EXPECT_FLOAT_EQ(rig.Of(i, 2).CurrentHealth(), 100) << i;
    }
    EXPECT_TRUE(rig.Of(1, 2).IsProtected());
    EXPECT_EQ(health[0], health[1]);
}

}  // namespace
