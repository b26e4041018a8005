/*
 * Checks bot controllers in a hub room with one client: attack bounds, release at match start, the
 * shooting condition, creation through the manager, ammunition refresh and delayed state switches.
 * The fixture binds fake services whose lambdas read its fields, so a test assigns a field and the
 * next query answers with the new value. Bots are created as room objects and looked up after the
 * hub has stepped. Work that needs a current world runs inside an Engine::World::Scope, and the
 * tests close that scope before they step the hub again.
 */
#include <gtest/gtest.h>

#include "../bots/brains/BotBrainServiceFakes.h"
#include "../match/player/entity/PlayerServiceFakes.h"
#include "HubMatchClients.h"
#include "bots/BaseBotAIController.h"
#include "bots/BotLocalPlayerEntity.h"
#include "bots/InGameBotsManager.h"
#include "bots/NavMeshAgentController.h"
#include "bots/TutorialBotAIController.h"
#include "match/player/configurator/PlayerConfigurator.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/weapons/AmmoController.h"
#include "match/scene/GameController.h"
#include "matchbase/RealtimeRpcCode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/realtime/RealtimeArgs.h"
#include "support/TestHub.h"

using namespace Quillory::Match;
using BotAI::BaseBotAIController;

namespace {

// One client, the room owner, that creates bots of the fixture's mode.
class BotControllerModesTest : public ::testing::Test {
  protected:
    // The services are bound in the callback given for the client's world. The lambdas capture the
    // fixture and not copies of its fields, which is what lets a test change the answers after the
    // client has joined.
    void SetUp() override {
        hub.AttachPlugin();
        Testing::HubMatchClients::Add(hub, 1, [this](size_t, Engine::World&) {
            // The row ignores the character and level it is asked for, so the bots of a test
            // differ in shooting range only through the field.
            Testing::BindFake<Quillory::Match::IPlayerBalance>(Engine::World::Current(), std::make_shared<Testing::BalanceFrom>())->row =
                [this](const std::string&, int32_t) {
                Quillory::CatStatsRow row;
                row.health = 100;
                row.bulletDistance = range;
                row.ammoSlots = 3;
                row.ammoForShoot = 1;
                return std::optional<Quillory::CatStatsRow>(row);
            };
            // The configurator and the bot controller ask for the mode separately; both read the
            // same field so that they agree on it.
            PlayerConfigurator::S().defaults.currentMode = [this] { return mode; };
            BaseBotAIController::S().defaults.currentMode = [this] { return mode; };
            BaseBotAIController::S().defaults.isNewbie = [this] { return newbie; };
            Testing::BindFake<Quillory::Abilities::IBotAbilities>(Engine::World::Current(),
                                                                   std::make_shared<Testing::BotAbilitiesFrom>())
                ->mainAbilityActive = [this](PlayerBaseEntity&) { return ability; };
            Testing::BindFake<Quillory::Match::IPlayerBuffs>(Engine::World::Current(), std::make_shared<Testing::ChosenBuffs>())->multiplier =
                [this](const std::string& id, BuffType type) {
                // Only the id "bot1" is buffed, and only for this type. Other requests get the
                // neutral factor 1, so a test of the buff must use that id.
                return id == "bot1" && type == BuffType::AmmoForShoot ? ammoBuff : 1.0f;
            };
        });
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
        // joined client. Its user id "u1" is the one the bot request must name.
        ASSERT_TRUE(Testing::HubMatchClients::Join(hub, 0, "modes", 1, "u1"));
    }
    // Creates the bot in the client's world, lets the scope end, then steps the hub so that the
    // object arrives before it is looked up. The id is the lookup key, so use a new one for each
    // bot, and set the mode, range and newbie fields before the call.
    BaseBotAIController& SpawnBot(const std::string& id) {
        {
            Engine::World::Scope s(hub.World(0).world());
            hub.Client(0).InstantiateRoomObject(
                "Player", glm::vec3(0), glm::quat(1, 0, 0, 0),
                {true, id, 2, std::string("Botty"), std::string("Bomber"), std::string("")});
        }
        hub.Step(4);
        PlayerBaseEntity* bot = Testing::HubMatchClients::Player(hub, 0, id);
        EXPECT_NE(bot, nullptr);
        return *bot->GetComponent<BaseBotAIController>();
    }
    // Raises the signal directly in the client's world, so the bots' reaction can be checked at
    // once, with no hub step.
    void StartMatch() {
        Engine::World::Scope s(hub.World(0).world());
        GameController::S().matchStarted.Raise();
    }

    GameMode mode = GameMode::BattleRoyale;
    float range = 6;
    bool newbie = false;
    float ammoBuff = 1;
    bool ability = false;
    // Members are destroyed in reverse order, so the hub goes first, while the fields read by the
    // fakes' lambdas still exist.
    Testing::TestHub hub;
};

TEST_F(BotControllerModesTest, AttackBoundsFollowTheModeTheTargetingDistanceAndTheShootingRange) {
    struct Case {
        GameMode mode;
        float range;
        bool newbie;
        // Expected shares of d² for the upper and lower bound, and close range.
        float high, low;
        bool close;
    };
    // The character's targeting distance decides the battle-royale rule; read it first.
    const BaseBotAIController& probe = SpawnBot("probe");
    // One reading serves all the cases, because the bots of this fixture are created with the same
    // character.
    const float d = probe.Entity()->characterView->targetFindDistance;
    ASSERT_GT(d, 6.0f) << "the cases below assume a long-range character";
    // In GemsGrab, range 5 instead of 6 makes a close-range fighter and brings both bounds
    // together. In the battle-royale rows the range stays at 6 and being a newbie does it.
    const Case cases[] = {
        {GameMode::GemsGrab, 6, false, 0.8f, 0.4f, false},
        {GameMode::GemsGrab, 5, false, 0.8f, 0.8f, true},
        {GameMode::BattleRoyale, 6, false, 0.81f, 0.64f, false},
        {GameMode::BattleRoyale, 6, true, 0.36f, 0.16f, true},
        {GameMode::BattleRoyaleTraining, 6, true, 0.36f, 0.16f, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        // The settings go in before the spawn because the bounds are read right after it. The
        // fresh id keeps each case apart from the bots already in the room.
        mode = c.mode;
        range = c.range;
        newbie = c.newbie;
        const BaseBotAIController& bot = SpawnBot("bot" + std::to_string(n++));
        const std::string what = std::to_string(static_cast<int>(c.mode)) + " range " +
                                 std::to_string(c.range) + (c.newbie ? " newbie" : "");
        // The bounds are squared distances. For d = 10 the ordinary battle-royale case gives 81
        // and 64, so 9 and 8 units, or 0.9 and 0.8 of d; the newbie's 36 and 16 are 6 and 4 units.
        EXPECT_NEAR(bot.MaxAttackDistanceSqr, c.high * d * d, 1e-3f) << what;
        EXPECT_NEAR(bot.MinAttackDistanceSqr, c.low * d * d, 1e-3f) << what;
        EXPECT_EQ(bot.CloseRangeFighter(), c.close) << what;
        EXPECT_EQ(bot.Level(), c.newbie ? 1 : 2) << what;
    }
}

TEST_F(BotControllerModesTest, TheMatchStartReleasesOrdinaryBotsButOnlyTheTutorialReleasesItsOwn) {
    BaseBotAIController& br = SpawnBot("br");
    // The controller type follows the mode at the spawn, so the change must come between the two
    // bots. The first keeps its ordinary controller afterwards.
    mode = GameMode::FirstStepsTutorial;
    BaseBotAIController& tutorial = SpawnBot("tutorial");
    ASSERT_NE(dynamic_cast<BotAI::TutorialBotAIController*>(&tutorial), nullptr);
    EXPECT_FALSE(br.Started());
    EXPECT_FALSE(br.NavigationAgent()->IsAgentEnabled());
    StartMatch();
    EXPECT_TRUE(br.Started());
    EXPECT_TRUE(br.NavigationAgent()->IsAgentEnabled());
    EXPECT_FALSE(tutorial.Started());
    // Set before the activation so that the last check shows the activation taking the protection
    // away.
    tutorial.Entity()->SetImmortal(true);
    Engine::World::Scope s(hub.World(0).world());
    tutorial.ActivateBot();
    EXPECT_TRUE(tutorial.Started());
    EXPECT_FALSE(tutorial.Entity()->IsProtected());
}

TEST_F(BotControllerModesTest, ShootingNeedsATargetAmmunitionAndAFacingWithinReachAcrossTheSeam) {
    BaseBotAIController& bot = SpawnBot("bot1");
    PlayerBaseEntity* other = SpawnBot("bot2").Entity();
    Engine::World::Scope s(hub.World(0).world());
    // Asked before a target is set, so the refusal does not depend on the facing.
    EXPECT_FALSE(bot.CanShoot()) << "no target";
    bot.SetTarget(other);
    EXPECT_EQ(bot.Entity()->CurrentTarget(), other);
    struct Case {
        float wanted, body;
        bool shoots;
    };
    // Yaws in [0, 360): the difference is taken the shorter way round the 0/360 seam, from either side.
    const Case cases[] = {{10, 1, true},   {1, 44, true},    {1, 46.5f, false}, {359, 1, true},
                          {1, 359, true},  {340, 20, true},  {20, 330, false},  {330, 20, false},
                          {180, 0, false}, {200, 160, true}, {0, 315.5f, true}};
    // The cases put the limit between 44.5 and 45.5 degrees: 0 against 315.5 is 44.5 across the
    // seam and shoots, 1 against 46.5 is 45.5 and does not. A plain subtraction would give 358 for
    // 359 against 1, where the real difference is 2.
    for (const Case& c : cases) {
        // The wanted yaw is in degrees, while the body's rotation is built from radians about the
        // vertical axis. No hub step runs before the check, so the bot cannot turn away from the
        // values set here.
        bot.WantedFacing = {0, c.wanted, 0};
        bot.Entity()->transform()->SetRotation(glm::angleAxis(glm::radians(c.body), glm::vec3(0, 1, 0)));
        EXPECT_EQ(bot.CanShoot(), c.shoots) << c.wanted << " " << c.body;
    }
}

TEST_F(BotControllerModesTest, TheMatchRulesBotRequestCreatesTheRoomsBotsThroughTheManager) {
    GameController* gc;
    {
        Engine::World& w = hub.World(0).world();
        Engine::World::Scope s(w);
        // A single possible character makes the name checked below predictable.
        BotAI::InGameBotsManager::S().defaults.charactersFor = [](int32_t) {
            return std::vector<std::string>{"Bomber"};
        };
        gc = Testing::HubMatchClients::StartMatchController(w);
        // From the room plugin (sender 0): two bots with their teams, for this player only.
        const auto call = [gc](const std::string& user) {
            // The event goes straight into the match controller's handler. The teams travel as
            // text: "[3,4]" gives Bot0 team 3 and Bot1 team 4.
            gc->OnEventFired(
                Code(RealtimeRpcCode::SpawnBotsRPC),
                Realtime::RealtimeArgs({user, int32_t(2), std::string("[3,4]")}, {0, 3, 0.0, 0}));
        };
        // Only the second request names the local user. The first must be passed over, and the
        // count of two below is taken after both.
        call("someone else");
        call("u1");
    }
    hub.Step(4);
    Engine::World::Scope s(hub.World(0).world());
    BotAI::InGameBotsManager* bots = BotAI::InGameBotsManager::Instance();
    ASSERT_NE(bots, nullptr);
    ASSERT_EQ(bots->BotCount(), 2u);
    for (int32_t i = 0; i < 2; ++i) {
        BaseBotAIController* bot = bots->Find("Bot" + std::to_string(i));
        ASSERT_NE(bot, nullptr) << i;
        EXPECT_TRUE(bot->IsMine());
        EXPECT_EQ(bot->Entity()->CurrentTeam(), 3 + i);
        EXPECT_EQ(bot->Entity()->CharacterName(), "Bomber");
        const auto& names = BotAI::InGameBotsManager::BotNicknames;
        // The test does not fix which nickname a bot gets, so it checks only that the name comes
        // from the manager's list.
        EXPECT_NE(std::find(names.begin(), names.end(), bot->Entity()->Nickname()), names.end());
    }
}

TEST_F(BotControllerModesTest, OnlyTheBotsOwnAmmunitionBuffsRefreshItsAmmunition) {
    BaseBotAIController& bot = SpawnBot("bot1");
    Engine::World::Scope s(hub.World(0).world());
    auto* ammo = bot.Entity()->GetComponent<AmmoController>();
    ASSERT_FLOAT_EQ(ammo->ShotCost(), 1.0f);
    // Changing the factor does not alter the stored cost by itself; the cost is worked out again
    // when a relevant buff change is reported, here 1 * 2 = 2.
    ammoBuff = 2;
    struct Case {
        const char* receiver;
        BuffType type;
        float cost;
    };
    // The order matters: the two changes that must not refresh come first, while the cost is still
    // 1. A reload-speed change on the bot also reads the ammunition factor again, which is why its
    // cost becomes 2.
    const Case cases[] = {{"u1", BuffType::AmmoForShoot, 1},
                          {"bot1", BuffType::Damage, 1},
                          {"bot1", BuffType::ReloadSpeed, 2},
                          {"bot1", BuffType::AmmoForShoot, 2}};
    for (const Case& c : cases) {
        bot.BotLocalPlayer()->OnBuffChanged(c.receiver, c.type, true);
        EXPECT_FLOAT_EQ(ammo->ShotCost(), c.cost) << c.receiver << " " << static_cast<int>(c.type);
    }
}

// SetState returns true when it has scheduled a switch and false when it has not, but a false can
// still cancel one. The parts run in sequence on one bot, so each starts from the state and flags
// the previous one left.
TEST_F(BotControllerModesTest, StateSwitchesWaitTheirDelayAndTheirConditions) {
    using CS = BaseBotAIController::ControllerState;
    BaseBotAIController& bot = SpawnBot("bot1");
    // The scope covers just the call, so it is closed again before the hub steps.
    const auto set = [&](CS state, float delay) {
        Engine::World::Scope s(hub.World(0).world());
        return bot.SetState(state, delay);
    };
    EXPECT_FALSE(set(CS::None, 0)) << "the current state";
    EXPECT_FALSE(bot.IsSwitching());

    // Walking out of an obstacle switches on the next frame, whatever the delay.
    bot.SetInsideBotObstacle(true);
    EXPECT_TRUE(set(CS::Walking, 0.5f));
    EXPECT_EQ(bot.PendingState(), CS::Walking);
    hub.Step(1);
    EXPECT_EQ(bot.State(), CS::Walking);
    EXPECT_EQ(bot.PendingState(), CS::None);

    // Standing: 0.1 s for a delay of 0, then it waits while the bot stays inside.
    EXPECT_TRUE(set(CS::StayOnSpot, 0));
    // The refused request must not restart the timer with its 3 seconds. The switch one step after
    // leaving the obstacle shows that the first, shorter delay still counted.
    EXPECT_FALSE(set(CS::StayOnSpot, 3)) << "already pending";
    hub.Step(10);
    EXPECT_EQ(bot.State(), CS::Walking);
    EXPECT_TRUE(bot.IsSwitching());
    bot.SetInsideBotObstacle(false);
    hub.Step(1);
    EXPECT_EQ(bot.State(), CS::StayOnSpot);
    EXPECT_EQ(bot.PreviousState(), CS::Walking);

    // Shooting does not wait for the attack animation; walking does.
    bot.AttackAnimationPlaying = true;
    EXPECT_TRUE(set(CS::Shooting, 0.1f));
    hub.Step(8);
    EXPECT_EQ(bot.State(), CS::Shooting);
    // After eight steps the delay is over but the switch stays pending because of the animation.
    // Clearing the flag lets it through on the next step, without a new request.
    EXPECT_TRUE(set(CS::Walking, 0.1f));
    hub.Step(8);
    EXPECT_EQ(bot.State(), CS::Shooting);
    bot.AttackAnimationPlaying = false;
    hub.Step(1);
    EXPECT_EQ(bot.State(), CS::Walking);

    // The current state while another switch is pending cancels that switch.
    EXPECT_TRUE(set(CS::Shooting, 0.1f));
    // False here means that nothing new was scheduled, yet the call has an effect: the pending
    // Shooting is dropped, and ten steps later the bot is still walking.
    EXPECT_FALSE(set(CS::Walking, 0));
    EXPECT_FALSE(bot.IsSwitching());
    hub.Step(10);
    EXPECT_EQ(bot.State(), CS::Walking);

    // With the main ability active the switch is applied as soon as the delay has passed.
    ability = true;
    // Both the animation and the obstacle are switched on. The obstacle alone held this same state
    // back earlier, so the active ability is what lets it pass now.
    bot.AttackAnimationPlaying = true;
    bot.SetInsideBotObstacle(true);
    EXPECT_TRUE(set(CS::StayOnSpot, 0.1f));
    // Five steps fall short of the 0.1 s and the next three go past it, so the ability lifts the
    // conditions but not the delay.
    hub.Step(5);
    EXPECT_EQ(bot.State(), CS::Walking);
    hub.Step(3);
    EXPECT_EQ(bot.State(), CS::StayOnSpot);

    // At once, cancelling what is pending.
    EXPECT_TRUE(set(CS::Shooting, 1.0f));
    Engine::World::Scope s(hub.World(0).world());
    // ApplyState refuses the current state and otherwise changes it within the call. Walking is in
    // force with no hub step, although the animation flag that delays a scheduled walk is still
    // set.
    EXPECT_FALSE(bot.ApplyState(CS::StayOnSpot));
    EXPECT_TRUE(bot.ApplyState(CS::Walking));
    EXPECT_FALSE(bot.IsSwitching());
    EXPECT_EQ(bot.State(), CS::Walking);
}

}  // namespace
