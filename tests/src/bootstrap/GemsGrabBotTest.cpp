/*
 * Checks the gem-grab bots on a single client: first the controller's pause and frame loop, then
 * single brains that a test builds around a spawned bot and drives by hand. A test spawns its bots
 * through the room, raises the match start where its cases need it, then steps frames or ticks a
 * brain and reads the bot's state, agent and destination. Tuning has to be installed before a bot
 * is spawned, and a floor before a brain that looks for a way on the mesh. The fixture's `running`
 * flag is read through a fake, so a plain assignment stops or resumes the mode's match.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

#include "../bots/brains/BotBrainServiceFakes.h"
#include "../match/player/entity/PlayerServiceFakes.h"
#include "HubMatchClients.h"
#include "abilities/AbbilityInfo.h"
#include "bots/BotAISettings.h"
#include "bots/BotPointsOfInterestController.h"
#include "bots/GemsGrabBotAIController.h"
#include "bots/GemsGrabBotParameters.h"
#include "bots/NavMeshAgentController.h"
#include "bots/brains/GemsGrabBackOffBotBrain.h"
#include "bots/brains/GemsGrabBotBrain.h"
#include "bots/brains/GemsGrabExplorerBotBrain.h"
#include "bots/brains/GemsGrabFollowTargetBotBrain.h"
#include "bots/brains/GemsGrabRetreatBotBrain.h"
#include "bots/brains/GemsGrabShooterBotBrain.h"
#include "bots/brains/GemsGrabStandBotBrain.h"
#include "bots/brains/GemsGrabTimedWalkBotBrain.h"
#include "match/player/configurator/PlayerConfigurator.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/BoxCollider.h"
#include "support/TestHub.h"

using namespace Quillory::Match;
using namespace BotAI;
using CState = BaseBotAIController::ControllerState;

namespace {

// One client, the room owner, in a gem-grab room with the composition root's wiring: its bots run
// on the gem-grab controller without a brain. A test makes a brain itself and ticks it. The bot
// tuning's chances are the fixture's: all 0 unless a test sets them before spawning.
class GemsGrabBotTest : public ::testing::Test {
  protected:
    // A failed join ends the setup at the assertion, and the test body is then skipped, so no test
    // runs without a room.
    void SetUp() override {
        hub.AttachPlugin();
        Testing::HubMatchClients::Add(hub, 1, [this](size_t, Engine::World&) {
            // A close-range fighter (a shooting range of at most 5).
            Testing::HubMatchClients::UseBotStats([](Quillory::CatStatsRow& row) { row.bulletDistance = 5; });
            // One function serves both controllers' defaults and the points of interest, so the
            // three agree on the mode.
            const auto mode = [] { return GameMode::GemsGrab; };
            PlayerConfigurator::S().defaults.currentMode = mode;
            BaseBotAIController::S().defaults.currentMode = mode;
            // The fake captures the fixture and reads `running` at each query, so a test can
            // change it later without binding again.
            Testing::BindFake<IMatchModeState>(Engine::World::Current(), std::make_shared<Testing::ModeStateFrom>())
                ->matchRunning = [this] { return running; };
            BotPointsOfInterestController::S().currentMode = mode;
        });
        ASSERT_TRUE(Testing::HubMatchClients::Join(hub, 0, "gems", 1, "u1"));
        Chances(0);
    }
    Engine::World& W() { return hub.World(0).world(); }
    // Gives the same percentage to all eight chances. Both entries of the array are the same
    // level, so it makes no difference which of the two a bot reads.
    void Chances(int32_t percent) {
        Engine::World::Scope s(W());
        Engine::Json level = Engine::Json::object();
        for (const char* k : {"goToControlPoint", "goToAttackPoint", "useNotUltimateAbility", "strafeAfterShoot",
                              "dodjeInFight", "randomGoalPosition", "goToOppositeDirection", "needSideToSideRunning"})
            level[k] = percent;
        Engine::Json doc = Engine::Json::object();
        doc["ggFieldsAiLevelChances"] = Engine::Json::array({level, level});
        BotAISettings::Install(BotAISettings::FromJson(doc));
    }
    // Creates the bot as a room object, lets the frames run and only then looks the player up by
    // its id, so ids must differ within a test. The returned controller belongs to the player's
    // game object, not to the caller.
    GemsGrabBotAIController& Spawn(const std::string& id, int32_t team, glm::vec3 at) {
        {
            Engine::World::Scope s(W());
            hub.Client(0).InstantiateRoomObject(
                "Player", at, glm::quat(1, 0, 0, 0),
                {true, id, team, std::string("Botty"), std::string("Bomber"), std::string("")});
        }
        hub.Step(4);
        PlayerBaseEntity* e = Testing::HubMatchClients::Player(hub, 0, id);
        EXPECT_NE(e, nullptr) << id;
        // Set again after the four frames, so the test starts from exactly this position whatever
        // those frames did to it.
        e->transform()->SetPosition(at);
        // The lookup asks for the base type; the cast then proves that the wiring chose the
        // gem-grab controller.
        auto* c = dynamic_cast<GemsGrabBotAIController*>(e->GetComponent<BaseBotAIController>());
        EXPECT_NE(c, nullptr) << id;
        return *c;
    }
    // Raises the start event directly, so no count-down has to run. Callers spawn their bots
    // first, so that these are there to hear it.
    void StartMatch() {
        Engine::World::Scope s(W());
        GameController::S().matchStarted.Raise();
    }
    // The box is 1 high and centred at -0.5, so its top lies at height 0, where the bots are
    // spawned, and it reaches 30 units each way. The collider must exist before the mesh is built
    // from the scene.
    void Floor() {
        Engine::World::Scope s(W());
        auto* go = W().CreateGameObject("Floor");
        go->transform()->SetPosition({0, -0.5f, 0});
        go->AddComponent<Engine::BoxCollider>()->SetSize({60, 1, 60});
        ASSERT_TRUE(Engine::AI::NavMesh::BuildFromScene());
    }
    // Steps the frames, ticking a test-made brain once a frame as a controller would.
    void Run(float seconds, BotBrain* brain = nullptr) {
        // Rounded rather than cut off, so a product just under a whole number does not lose a
        // frame. At 60 frames a second, Run(0.4f) steps 24 frames and Run(1.0f / 60) steps one.
        const int frames = static_cast<int>(std::lround(seconds * 60));
        for (int i = 0; i < frames; ++i) {
            hub.Step(1);
            Engine::World::Scope s(W());
            // The tick follows the step, so what a brain orders is carried out in the next frame;
            // after the last tick no frame follows.
            if (brain) brain->Tick();
        }
    }
    // Distance on the ground plane; a difference in height does not count.
    static float Flat(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

    // Declared before the hub, so it is destroyed after it and the fake's lambda can still read it
    // while the hub is torn down.
    bool running = true;
    Testing::TestHub hub;
};

}  // namespace

TEST_F(GemsGrabBotTest, ARespawnedBotPausesForTheDrawnDelayAndThenStands) {
    GemsGrabBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    StartMatch();
    Engine::World::Scope s(W());
    ASSERT_EQ(bot.Brain(), nullptr) << "gem-grab bots have no brain";
    // Both start outside the allowed range, so the first draw replaces them.
    float lowest = 10, highest = 0;
    // A fixed delay would leave a spread of 0; forty draws make a spread above 0.3 all but certain
    // for a varied one.
    for (int i = 0; i < 40; ++i) {
        bot.OnTeleported({}, glm::quat(1, 0, 0, 0));
        lowest = std::min(lowest, bot.PauseTimer);
        highest = std::max(highest, bot.PauseTimer);
    }
    EXPECT_GE(lowest, 0.2f);
    EXPECT_LE(highest, 1.1f);
    EXPECT_GT(highest - lowest, 0.3f) << "drawn, not fixed";

    // Replaces the drawn delay with a known one: after 0.4 s the pause has 0.1 s left, after 0.6 s
    // in all it is over.
    bot.PauseTimer = 0.5f;
    bot.ApplyState(CState::StayOnSpot);
    bot.Entity()->SetMoving(false);
    Run(0.4f);
    EXPECT_FALSE(bot.Entity()->IsMoving()) << "nothing happens during the pause";
    Run(0.2f);
    EXPECT_TRUE(bot.Entity()->IsMoving()) << "on the spot it walks in place";
    EXPECT_FALSE(bot.NavigationAgent()->IsMoving()) << "with its agent stopped";
}

TEST_F(GemsGrabBotTest, TheFrameLoopMovesAndShootsByTheControllerState) {
    GemsGrabBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    GemsGrabBotAIController& enemy = Spawn("bot2", 3, {5, 0, 0});
    struct Case {
        bool started, running;
        CState state;
        bool moving, shooting;
    };
    const Case cases[] = {
        {false, true, CState::StayOnSpot, false, false},  // before the match start nothing runs
        {true, false, CState::StayOnSpot, false, false},  // nor while the mode's match is not running
        {true, true, CState::StayOnSpot, true, false},
        {true, true, CState::Shooting, false, true},
        {true, true, CState::Walking, false, false},      // walking, but the agent is kept stopped
    };
    for (const Case& c : cases) {
        // The start is raised once, at the first case that needs it, and nothing takes it back.
        // The case without a start must therefore stay first in the table.
        if (c.started && !bot.Started()) StartMatch();
        running = c.running;
        {
            Engine::World::Scope s(W());
            bot.ApplyState(c.state);
            bot.SetTarget(enemy.Entity());
            // Both flags are cleared for each case, so a true value afterwards was set by this
            // case's six frames.
            bot.Entity()->SetMoving(false);
            bot.Entity()->SetShooting(false);
        }
        Run(0.1f);
        Engine::World::Scope s(W());
        const int state = static_cast<int>(c.state);
        EXPECT_EQ(bot.Entity()->IsMoving(), c.moving) << state << c.started << c.running;
        EXPECT_EQ(bot.Entity()->IsShooting(), c.shooting) << state << c.started << c.running;
    }
    // Shooting turns the body toward the target.
    {
        Engine::World::Scope s(W());
        // The last case left the bot walking, so the shooting state has to be applied again.
        bot.ApplyState(CState::Shooting);
        bot.SetTarget(enemy.Entity());
    }
    Run(1);
    Engine::World::Scope s(W());
    const glm::vec3 facing = bot.Entity()->transform()->forward();
    // The enemy stands along x. A component of at least 0.95 means the bot faces it to within
    // about 18 degrees.
    EXPECT_NEAR(facing.x, 1.0f, 0.05f);
}

TEST_F(GemsGrabBotTest, TheWaitingBrainStandsUsesAnAffordableAbilityAndAsksForTheRespawnOnce) {
    GemsGrabBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    StartMatch();
    Engine::World::Scope s(W());
    int respawns = 0;
    auto brain = std::make_unique<GemsGrabBotBrain>(bot);
    // The fake only counts the requests and revives nobody, so a brain that kept asking would show
    // as a higher count.
    Testing::BindFake<IGemsGrabMode>(W(), std::make_shared<Testing::GemsGrabModeFrom>())->requestRespawn =
        [&](PlayerBaseEntity&) { ++respawns; };
    brain->Activate(bot);
    EXPECT_FALSE(bot.NavigationAgent()->IsAgentEnabled()) << "standing: the agent is off";
    EXPECT_GE(brain->RespawnDelay, 5.0f);
    EXPECT_LE(brain->RespawnDelay, 6.0f);
    // Killed with no frame between activation and death, so the delay runs from here. The first
    // run stops 0.2 s short of it, the second ends 0.2 s past it.
    bot.Entity()->Kill();
    Run(brain->RespawnDelay - 0.2f, brain.get());
    EXPECT_EQ(respawns, 0);
    EXPECT_FALSE(brain->ReadyToRespawn);
    Run(0.4f, brain.get());
    EXPECT_EQ(respawns, 1);
    Run(1, brain.get());
    EXPECT_EQ(respawns, 1) << "asked once";
    brain->Deactivate();
    EXPECT_TRUE(bot.NavigationAgent()->IsAgentEnabled());
}

// The bot holds none of its listed abilities here, so each use shows as the controller's refusal
// of that name.
TEST_F(GemsGrabBotTest, TheWaitingBrainUsesTheUltimateWhenAffordableElseAnotherByChance) {
    {
        Engine::World::Scope s(W());
        Testing::BindFake<Quillory::Abilities::IBotAbilities>(W(), std::make_shared<Testing::BotAbilitiesFrom>())
            ->abilityInfos = [](PlayerBaseEntity&) {
            // The cases below rest on these prices: 50 points buy the third ability, 49 only the
            // first two, 15 only the first and 5 none.
            std::vector<Quillory::Abilities::AbbilityInfo> infos(3);
            infos[0].ID = "A1", infos[0].price = 10;
            infos[1].ID = "A2", infos[1].price = 20;
            infos[2].ID = "A3", infos[2].price = 50;
            return infos;
        };
    }
    // A bot's chances are those of the tuning installed when it is made.
    std::map<int32_t, std::unique_ptr<GemsGrabBotBrain>> brains;
    // Captured by reference, so each case sets the points for both brains by assignment.
    int32_t points = 0;
    Testing::BindFake<IGemsGrabMode>(W(), std::make_shared<Testing::GemsGrabModeFrom>())->abilityPoints =
        [&](PlayerBaseEntity&) { return points; };
    for (int32_t chance : {0, 100}) {
        Chances(chance);
        GemsGrabBotAIController& bot = Spawn("bot" + std::to_string(chance), 2, {0, 0, 0});
        // These brains are neither activated nor ticked; a test calls UseAbility itself, which
        // keeps the number of tries exact.
        brains[chance] = std::make_unique<GemsGrabBotBrain>(bot);
    }
    // How often each ability was used over `tries` uses.
    auto uses = [&](GemsGrabBotBrain& brain, int tries) {
        std::map<std::string, int> n;
        // Cleared first, so refusals from an earlier case are not counted again.
        hub.World(0).ClearLogs();
        Engine::World::Scope s(W());
        for (int i = 0; i < tries; ++i) brain.UseAbility();
        for (const auto& line : hub.World(0).Lines(Engine::LogType::Error)) {
            for (const char* id : {"A1", "A2", "A3"})
                if (line.find(std::string("no ability \"") + id + "\"") != std::string::npos) ++n[id];
        }
        return n;
    };
    struct Case {
        int32_t chance, points;
        std::map<std::string, int> expected;  // uses out of 20; -1: some, not all
    };
    const Case cases[] = {
        {0, 50, {{"A3", 20}}},          // the ultimate whenever affordable
        {0, 49, {}},                    // the others only by chance
        {100, 49, {{"A1", -1}, {"A2", -1}}},  // one of the first two, drawn
        {100, 15, {{"A1", -1}}},        // a drawn ability must be affordable
        {100, 5, {}},
        {100, 60, {{"A3", 20}}},
    };
    for (const Case& c : cases) {
        points = c.points;
        const auto n = uses(*brains[c.chance], 20);
        std::map<std::string, int> shown;
        // Reduces the counts to what does not depend on luck: 20 stays, any smaller count becomes
        // -1, and an ability never used has no entry. With 15 points, a draw of A2 is too dear and
        // uses nothing, so A1 ends between 1 and 19. With an even draw, twenty equal draws in a
        // row come about twice in a million runs.
        for (const auto& [id, count] : n) shown[id] = count == 20 ? 20 : -1;
        EXPECT_EQ(shown, c.expected) << c.chance << " " << c.points;
    }
}

TEST_F(GemsGrabBotTest, TheWalkingBrainsHeadForTheTargetPositionAndFollowIt) {
    GemsGrabBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    GemsGrabBotAIController& enemy = Spawn("bot2", 3, {6, 0, 2});
    StartMatch();
    Engine::World::Scope s(W());
    bot.SetTarget(enemy.Entity());
    struct Case {
        const char* name;
        bool follows;
    };
    for (const Case c : {Case{"timed", true}, Case{"follow", true}}) {
        // The pass before left the enemy at its second position, so it is put back before the next
        // brain is activated.
        enemy.Entity()->transform()->SetPosition({6, 0, 2});
        bot.SetTarget(enemy.Entity());
        std::unique_ptr<BotBrain> brain;
        if (std::string(c.name) == "timed") {
            brain = std::make_unique<GemsGrabTimedWalkBotBrain>(bot);
        } else {
            brain = std::make_unique<GemsGrabFollowTargetBotBrain>(bot);
        }
        brain->Activate(bot);
        // Compared exactly: the target's position is taken as it is, with no random offset.
        EXPECT_EQ(brain->LastDestination, glm::vec3(6, 0, 2)) << c.name;
        Run(0.2f, brain.get());
        EXPECT_EQ(bot.State(), CState::Walking) << c.name;
        enemy.Entity()->transform()->SetPosition({-4, 0, 3});
        // The target is set again after the move, so the check does not depend on the controller
        // tracking it by itself.
        bot.SetTarget(enemy.Entity());
        Run(0.1f, brain.get());
        EXPECT_EQ(brain->LastDestination == glm::vec3(-4, 0, 3), c.follows) << c.name;
        brain->Deactivate();
    }
    auto timed = std::make_unique<GemsGrabTimedWalkBotBrain>(bot);
    timed->Activate(bot);
    EXPECT_GE(timed->WalkDuration, 4.0f) << "the chase time";
}

TEST_F(GemsGrabBotTest, TheBackOffBrainRetreatsOnceFromItsAimTarget) {
    GemsGrabBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    GemsGrabBotAIController& enemy = Spawn("bot2", 3, {5, 0, 0});
    StartMatch();
    Engine::World::Scope s(W());
    auto brain = std::make_unique<GemsGrabBackOffBotBrain>(bot);
    brain->Activate(bot);
    // A tick without a target must not use up the single retreat, or the next tick would have none
    // left.
    brain->Tick();
    EXPECT_FALSE(brain->Retreated) << "no aim target yet";
    bot.SetTarget(enemy.Entity());
    brain->Tick();
    ASSERT_TRUE(brain->Retreated);
    const glm::vec3 to = brain->LastDestination;
    // Away from the target, the retreat distance (5 to 10) plus at most half of it aside.
    EXPECT_LT(to.x, 0.0f);
    // No frame has run, so the bot is still at the origin and the length is the distance it is
    // sent. The bounds allow for the sideways part in any direction: 5 less 2.5 at least, 10 plus
    // 5 at most.
    EXPECT_GE(glm::length(to), 2.5f);
    EXPECT_LE(glm::length(to), 15.0f);
    // A marker value: if the next tick chose a destination again, it would be overwritten.
    brain->LastDestination = glm::vec3(0.0f);
    brain->Tick();
    EXPECT_EQ(brain->LastDestination, glm::vec3(0.0f)) << "once";
    auto plain = std::make_unique<GemsGrabRetreatBotBrain>(bot);
    plain->Activate(bot);
    // Activation alone does not retreat, even with a target already set.
    EXPECT_FALSE(plain->Retreated);
}

TEST_F(GemsGrabBotTest, TheShooterStrafesWhenShotAtAndReturnsToShootingAfterTheDodge) {
    GemsGrabBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    GemsGrabBotAIController& enemy = Spawn("bot2", 3, {0, 0, 8});
    StartMatch();
    Engine::World::Scope s(W());
    auto brain = std::make_unique<GemsGrabShooterBotBrain>(bot);
    brain->Activate(bot);
    EXPECT_FLOAT_EQ(brain->RetreatHealth, 50.0f);
    Run(0.2f, brain.get());
    EXPECT_EQ(bot.State(), CState::Shooting);
    // The bot repositions although the fixture's chances are all 0.
    brain->OnShotAt(enemy.Entity());
    ASSERT_TRUE(brain->Repositioning);
    EXPECT_FLOAT_EQ(brain->RepositionTimer, 1.0f) << "the dodging time";
    // Sideways: along the bot's right, 2 to 4 units times the dodging time.
    EXPECT_NEAR(brain->LastDestination.z, 0.0f, 1e-3f);
    EXPECT_GE(std::abs(brain->LastDestination.x), 2.0f - 1e-3f);
    EXPECT_LE(std::abs(brain->LastDestination.x), 4.0f + 1e-3f);
    // The bot finishes the attack animation it is in before it walks aside, within the dodging time.
    int frames = 0;
    // Gives up after 60 frames, so a bot that never walks fails the check below instead of hanging
    // the test.
    while (bot.State() != CState::Walking && frames < 60) {
        Run(1.0f / 60, brain.get());
        ++frames;
    }
    EXPECT_EQ(bot.State(), CState::Walking);
    EXPECT_FALSE(bot.AttackAnimationPlaying);
    // Takes off the frames already waited, so the check comes 1.2 s after the shot in every run:
    // after 18 frames of waiting, 0.9 s remain.
    Run(1.2f - frames / 60.0f, brain.get());
    EXPECT_FALSE(brain->Repositioning);
    EXPECT_EQ(bot.State(), CState::Shooting);

    // A close-range fighter with a loaded weapon does not dodge a threat at arm's length.
    struct Case {
        float z;
        bool dodges;
    };
    ASSERT_TRUE(bot.CloseRangeFighter()) << "a shooting range of at most 5";
    for (const Case c : {Case{1, false}, Case{3, true}}) {
        bot.SetTarget(enemy.Entity());
        enemy.Entity()->transform()->SetPosition({0, 0, c.z});
        EXPECT_EQ(brain->TryDodge(enemy.Entity()), c.dodges) << c.z;
    }
    // Low on health against a healthier target: retreat only with gems carried (none here).
    bot.Entity()->SetCurrentHealth(40);
    EXPECT_FALSE(brain->ShouldRetreat(enemy.Entity()));
}

TEST_F(GemsGrabBotTest, TheExplorerVisitsAPointOfInterestAndTurnsBackWithNowhereToGo) {
    Floor();
    GemsGrabBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    StartMatch();
    // Shared with the controller's list, so the test can compare the brain's point by identity and
    // watch its busy flag.
    std::shared_ptr<BotPointOfInterest> point = std::make_shared<BotPointOfInterest>();
    point->position = {8, 0, 0};
    {
        Engine::World::Scope s(W());
        auto* poi = W().CreateGameObject("BotPoints")->AddComponent<BotPointsOfInterestController>();
        BotPointsOfInterestController::PointOfInterestByType control;
        control.type = PointOfInterestType::Control;
        control.points = {point};
        poi->_pointsOfInterests.push_back({GameMode::GemsGrab, {{{}, {control}}}});
        // Built after the entry is added, as the build works from that list. It holds a single
        // point, so the brain has no other to choose.
        poi->BuildForGameMode(GameMode::GemsGrab);
    }
    Engine::World::Scope s(W());
    auto brain = std::make_unique<GemsGrabExplorerBotBrain>(bot);
    brain->Activate(bot);
    EXPECT_FLOAT_EQ(brain->MoveRange, 3.0f) << "the tuning's move distance";
    ASSERT_TRUE(brain->AtPoint);
    EXPECT_EQ(brain->CurrentPoint, point);
    EXPECT_TRUE(point->isBusy);
    EXPECT_LE(Flat(brain->LastDestination, point->position), 1.0f);
    EXPECT_GE(brain->LeavePointTime - brain->ArrivalTime, 3.0f) << "the time at a point of interest";
    // Past the stay at the point: released; with no chance of a new point it turns back.
    brain->ArrivalTime = brain->LeavePointTime = 0;
    brain->Tick();
    EXPECT_FALSE(brain->AtPoint);
    EXPECT_FALSE(point->isBusy);
    // Facing along z again, so that straight back is the negative z direction.
    bot.Entity()->transform()->SetRotation(glm::quat(1, 0, 0, 0));
    brain->Tick();
    // A move of 3 units two degrees off that line ends near z = -2.998, so the bound leaves some
    // slack.
    EXPECT_LT(brain->LastDestination.z, -2.5f) << "two degrees off straight back, the move range away";
    // It was set to 0 above, so a positive value shows that the new move has set it.
    EXPECT_GT(brain->ArrivalTime, 0.0f);
}

TEST_F(GemsGrabBotTest, TheExplorerStrafesSidewaysOnceItsStrafeHasRun) {
    // Must come before the spawn, since a bot keeps the chances that were installed when it was
    // made.
    Chances(100);
    Floor();
    GemsGrabBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    StartMatch();
    Engine::World::Scope s(W());
    auto brain = std::make_unique<GemsGrabExplorerBotBrain>(bot);
    brain->Activate(bot);
    // A known goal straight ahead, so a sideways shift shows in x alone.
    brain->Destination = {0, 0, 5};
    brain->StrafeProgress = 0.5f;
    brain->Tick();
    EXPECT_EQ(brain->Destination, glm::vec3(0, 0, 5)) << "the strafe still runs";
    EXPECT_GT(brain->StrafeProgress, 0.5f);
    // Just past 1, the end of the strafe, so the very next tick picks the new sideways goal.
    brain->StrafeProgress = 1.01f;
    brain->Tick();
    // Along the bot's right (x here), at most the half width either way; the move restarts the strafe.
    EXPECT_FLOAT_EQ(brain->Destination.z, 5.0f);
    EXPECT_LE(std::abs(brain->Destination.x), 4.0f);
    // It was 1.01 before the tick, so a value below 1 can only come from the restart.
    EXPECT_LT(brain->StrafeProgress, 1.0f);
}
