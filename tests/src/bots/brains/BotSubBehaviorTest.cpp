/*
 * Checks the life cycle of a bot sub-behaviour, from binding through activation to deactivation,
 * and the answers of a battle royale sub-behaviour that has no brain.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "bots/BaseAIBotSubBehavior.h"
#include "bots/BotBrain.h"
#include "bots/brains/BattleRoyaleAIBotSubBehavior.h"

using namespace BotAI;

namespace {

// Counts calls to Bind, so that a repeated Initialise can be told from a first one.
struct Counting : BaseAIBotSubBehavior {
    int binds = 0;
    void Bind(BotBrain&) override { ++binds; }
};

}  // namespace

TEST(BotSubBehaviorTest, ASubBehaviourBindsOnceAndIsActiveBetweenActivationAndDeactivation) {
    BotBrain brain;
    Counting b;
    EXPECT_FALSE(b.IsInitialised());
    b.Initialise(brain);
    b.Initialise(brain);
    EXPECT_EQ(b.binds, 1);
    EXPECT_TRUE(b.IsInitialised());
    // Initialising does not activate; that takes a separate call.
    EXPECT_FALSE(b.IsActive());
    b.Activate();
    EXPECT_TRUE(b.IsActive());
    b.Deactivate();
    EXPECT_FALSE(b.IsActive());
}

TEST(BotSubBehaviorTest, ABattleRoyaleSubBehaviourRefusesAnotherBrainAndAnswersItsNeutralDefaults) {
    BotBrain other;
    // A plain BotBrain is refused at construction, so no half-bound object is left behind.
    EXPECT_THROW(BattleRoyaleAIBotSubBehavior{other}, std::invalid_argument);
    BattleRoyaleAIBotSubBehavior unbound;
    EXPECT_EQ(unbound.Brain(), nullptr);
    EXPECT_EQ(unbound.Controller(), nullptr);
    EXPECT_TRUE(unbound.WantsPickable(nullptr));
    EXPECT_TRUE(unbound.CanShoot());
    EXPECT_EQ(unbound.DebugText(), "");
}
