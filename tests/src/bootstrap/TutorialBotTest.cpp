/*
 * Runs tutorial bots in a one-client room and checks how activation, hits, the match state and
 * deaths drive their brain from state to state. A test spawns a bot as a room object, usually
 * releases it with an activation and a hit, then forces a state with ApplyState or asks for one
 * with SetState and steps the hub at 60 frames a second. Results are read from the brain, the
 * controller and the logged lines. The client reads the fixture's mode and running flag through
 * callbacks, so a test sets them before the spawn or step that has to see them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "../bots/brains/BotBrainServiceFakes.h"
#include "../match/player/entity/PlayerServiceFakes.h"
#include "HubMatchClients.h"
#include "bots/BotAISettings.h"
#include "bots/BotMoveToPoint.h"
#include "bots/BotPointsOfInterestController.h"
#include "bots/GemsGrabBotAIController.h"
#include "bots/InGameBotsManager.h"
#include "bots/NavMeshAgentController.h"
#include "bots/TutorialBotAIController.h"
#include "bots/behaviors/TutorialBotChaseBehavior.h"
#include "bots/behaviors/TutorialBotFightBehavior.h"
#include "bots/behaviors/TutorialBotFirstStepsBehavior.h"
#include "bots/behaviors/TutorialBotRetreatBehavior.h"
#include "bots/brains/BattleRoyaleBotBrain.h"
#include "bots/brains/TutorialBotBrain.h"
#include "match/player/configurator/PlayerConfigurator.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/camera/PlayerCameraController.h"
#include "match/scene/GameController.h"
#include "match/world/WorldController.h"
#include "match/world/pickables/HealBonus.h"
#include "match/world/pickables/PickableItem.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/render/Camera.h"
#include "support/TestHub.h"

using namespace Quillory::Match;
using namespace BotAI;
using TState = TutorialBotState;
using CState = BaseBotAIController::ControllerState;

namespace {

// One client, the room owner, in a first-steps tutorial room with the composition root's wiring:
// its bots are tutorial bots that think with the tutorial brain. The mode's match runs when the
// fixture says so.
class TutorialBotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        hub.AttachPlugin();
        Testing::HubMatchClients::Add(hub, 1, [this](size_t, Engine::World&) {
            Testing::HubMatchClients::UseBotStats();
            // Reads the field at call time, so a test that assigns mode later changes what the
            // client reports without binding anything again.
            const auto current = [this] { return mode; };
            // Both defaults take the same source, so the player's configuration and the bot
            // controllers agree on the mode.
            PlayerConfigurator::S().defaults.currentMode = current;
            BaseBotAIController::S().defaults.currentMode = current;
            Testing::BindFake<IMatchModeState>(Engine::World::Current(), std::make_shared<Testing::ModeStateFrom>())
                ->matchRunning = [this] { return running; };
        });
        ASSERT_TRUE(Testing::HubMatchClients::Join(hub, 0, "tutorial", 1, "u1"));
    }
    Engine::World& W() { return hub.World(0).world(); }
    // Puts a player object into the room and returns its bot controller once four frames have let
    // it appear. The position is written again at the end, so a test starts from exactly that
    // point whatever those frames did to the bot. Ids must differ within a test, because the
    // entity is looked up by id.
    BaseBotAIController& Spawn(const std::string& id, int32_t team, glm::vec3 at) {
        {
            Engine::World::Scope s(W());
            hub.Client(0).InstantiateRoomObject(
                "Player", at, glm::quat(1, 0, 0, 0),
                {true, id, team, std::string("Rocat"), std::string("Rocat"), std::string("")});
        }
        hub.Step(4);
        PlayerBaseEntity* e = Testing::HubMatchClients::Player(hub, 0, id);
        EXPECT_NE(e, nullptr) << id;
        e->transform()->SetPosition(at);
        return *e->GetComponent<BaseBotAIController>();
    }
    // The controller class follows from the mode at spawn time, so this helper relies on the
    // fixture's default mode still being set.
    TutorialBotAIController& Tutor(glm::vec3 at = {0, 0, 0}) {
        auto* c = dynamic_cast<TutorialBotAIController*>(&Spawn("tutor", 2, at));
        EXPECT_NE(c, nullptr);
        return *c;
    }
    static TutorialBotBrain& Brain(BaseBotAIController& c) {
        auto* b = dynamic_cast<TutorialBotBrain*>(c.Brain());
        EXPECT_NE(b, nullptr);
        return *b;
    }
    // The level's common defence points for the tutorial.
    void DefencePoints(const std::vector<glm::vec3>& at) {
        Engine::World::Scope s(W());
        auto* poi = W().CreateGameObject("BotPoints")->AddComponent<BotPointsOfInterestController>();
        BotPointsOfInterestController::PointOfInterestByType defence;
        defence.type = PointOfInterestType::Defence;
        for (glm::vec3 p : at) {
            defence.points.push_back(std::make_shared<BotPointOfInterest>());
            defence.points.back()->position = p;
        }
        // One group with an empty first part carries the points, all of them under the tutorial
        // mode.
        poi->_pointsOfInterests.push_back({GameMode::FirstStepsTutorial, {{{}, {defence}}}});
        // Works on the list filled above, so the push has to come first.
        poi->BuildForGameMode(GameMode::FirstStepsTutorial);
    }
    // Released by the tutorial and hit once: the brain decides from here on.
    void Release(TutorialBotAIController& bot) {
        Engine::World::Scope s(W());
        bot.ActivateBot();
        // A hit without an attacker is enough to provoke the bot, and it gives the brain nobody to
        // retreat from or fight.
        bot.OnDamaged(1, nullptr);
    }
    // Rounds to whole frames: 1.1 s becomes 66. A plain cast could lose a frame when the float
    // product falls just under a whole number.
    void Seconds(float s) { hub.Step(static_cast<int>(std::lround(s * 60))); }
    // Counts the decision lines the brain has logged as errors since the logs were last cleared.
    // The misspelled words must match the logged text to the letter. Spawn gives each bot the name
    // Rocat, so the count covers all the bots of the client together.
    int Wants(const std::string& state) {
        return hub.World(0).CountContaining(Engine::LogType::Error, "Rocat WHANT TO " + state);
    }

    GameMode mode = GameMode::FirstStepsTutorial;
    bool running = true;
    // Declared last and so destroyed first, while the mode and running fields that its client's
    // callbacks read are still there.
    Testing::TestHub hub;
};

}  // namespace

TEST_F(TutorialBotTest, TheBrainFactoryGivesEachModeItsBrain) {
    struct Case {
        GameMode mode;
        const char* brain;  // "tutorial", "royale" or "none"
    };
    const Case cases[] = {{GameMode::FirstStepsTutorial, "tutorial"},
                          {GameMode::BattleRoyale, "royale"},
                          {GameMode::BattleRoyaleTraining, "royale"},
                          {GameMode::GemsGrab, "none"}};
    int n = 0;
    for (const Case& c : cases) {
        // Has to precede the spawn, because the brain is chosen while the bot is being created.
        mode = c.mode;
        BaseBotAIController& bot = Spawn("bot" + std::to_string(n++), 2, {0, 0, 0});
        const std::string brain = c.brain;
        // Both casts are checked for each row, so a royale bot that got the tutorial brain fails
        // twice. A null brain passes through dynamic_cast as null.
        EXPECT_EQ(dynamic_cast<TutorialBotBrain*>(bot.Brain()) != nullptr, brain == "tutorial") << c.brain;
        EXPECT_EQ(dynamic_cast<BattleRoyaleBotBrain*>(bot.Brain()) != nullptr, brain == "royale") << c.brain;
        // Failed casts alone would also fit a brain of some third kind, hence the explicit null
        // check.
        if (brain == "none") {
            EXPECT_EQ(bot.Brain(), nullptr);
            EXPECT_NE(dynamic_cast<GemsGrabBotAIController*>(&bot), nullptr);
        }
    }
}

TEST_F(TutorialBotTest, ATutorialBotDecidesOnlyOnceActivatedHitAndTheMatchRuns) {
    // Two points are the least the first-steps behaviour accepts; with fewer it would leave for
    // Skirmish and the walk could not be seen.
    DefencePoints({{3, 0, 3}, {-3, 0, 5}});
    TutorialBotAIController& bot = Tutor();
    TutorialBotBrain& brain = Brain(bot);
    struct Step {
        bool activate, hit, running;
        bool walks;  // the first-steps behaviour has sent the bot to its first point
    };
    // Each row adds to the rows before it.
    const Step steps[] = {{false, false, true, false},
                          {false, true, true, false},   // hit before the activation: still held
                          {true, false, false, false},  // activated and hit, but the match is not running
                          {false, false, true, true}};
    // Activation and hit stay with the bot from row to row, while the running flag is overwritten.
    // The last row therefore changes nothing but the flag, and that alone sends the bot to (3, 0,
    // 3).
    for (const Step& st : steps) {
        {
            Engine::World::Scope s(W());
            // The state is applied directly in each row, so a bot that stands still is held by the
            // missing condition and not by being in the wrong state.
            if (st.activate) bot.ActivateBot();
            if (st.hit) bot.OnDamaged(1, nullptr);
            // The tutorial flow's state for the opening moves (the activation starts in Exploring).
            brain.ApplyState(TState::FirstSteps);
        }
        running = st.running;
        // Longer than the one second the first-steps behaviour waits before it walks, so a bot
        // that is free to think has its destination by now.
        Seconds(1.5f);
        Engine::World::Scope s(W());
        EXPECT_EQ(bot.MovePointDestination() == glm::vec3(3, 0, 3), st.walks)
            << st.activate << st.hit << st.running;
        if (!st.walks) {
            EXPECT_FALSE(bot.Entity()->IsMoving()) << "a held bot is kept still";
        }
    }
    EXPECT_TRUE(bot.Provoked());
    // Six seconds have passed over the four rows, well beyond the spawn immortality.
    EXPECT_FALSE(bot.Entity()->IsProtected());
}

TEST_F(TutorialBotTest, TheMatchStartDoesNotReleaseATutorialBotAndTheActivationStartsItExploring) {
    TutorialBotAIController& bot = Tutor();
    Engine::World::Scope s(W());
    // Raised by hand as the match start would raise it; had the bot listened to it, the next two
    // checks would find it started.
    GameController::S().matchStarted.Raise();
    EXPECT_FALSE(bot.Started());
    EXPECT_FALSE(Brain(bot).IsActive());
    bot.ActivateBot();
    EXPECT_TRUE(bot.Started());
    EXPECT_TRUE(Brain(bot).IsActive());
    EXPECT_EQ(Brain(bot).CurrentState(), TState::Exploring);
}

// Held, the trainer can be hurt (the tutorial moves on when it is) but no hit kills it; once the
// tutorial releases it, it can die.
TEST_F(TutorialBotTest, AHeldTutorialBotIsHurtButNotKilledUntilItsRelease) {
    TutorialBotAIController& bot = Tutor();
    Seconds(3.5f);  // past the spawn immortality
    Engine::World::Scope s(W());
    PlayerBaseEntity* e = bot.Entity();
    ASSERT_FALSE(e->IsProtected());
    const float max = e->MaxHealth();
    // Each hit is worth twice the full health, so the first would already kill without the floor.
    // Three in a row show that the floor is not worn down by repetition.
    for (int hit = 0; hit < 3; ++hit) e->ApplyDamage(max * 2.0f, nullptr, nullptr);
    EXPECT_FALSE(e->IsKilled());
    EXPECT_NEAR(e->CurrentHealth(), PlayerBaseEntity::kHealthFloorShare * max, 1e-3f);
    // The activation alone lifts the floor, with no hit needed, and the very same damage then
    // kills.
    bot.ActivateBot();
    e->ApplyDamage(max * 2.0f, nullptr, nullptr);
    EXPECT_TRUE(e->IsKilled());
}

TEST_F(TutorialBotTest, EveryDecidedChangeIsLoggedAndWaitsTheReactionTimeButADeathAppliesAtOnce) {
    TutorialBotAIController& bot = Tutor();
    Release(bot);
    TutorialBotBrain& brain = Brain(bot);
    {
        Engine::World::Scope s(W());
        // SetState logs the decision at once and leaves the switch waiting. While it waits, a
        // second decision is neither logged nor queued, which the two counts below confirm before
        // a frame has run.
        brain.SetState(TState::Retreat);
        // Dropped: another decision waits.
        brain.SetState(TState::Chasing);
    }
    EXPECT_EQ(Wants("Retreat"), 1);
    EXPECT_EQ(Wants("Chasing"), 0);
    // The switch comes after one of the reaction waits, 0.3 to 0.8 s.
    int frames = 0;
    // The cap of 120 frames, two seconds, ends the loop if the switch does not come; the upper
    // bound below then fails.
    while (brain.CurrentState() != TState::Retreat && frames < 120) {
        hub.Step(1);
        ++frames;
    }
    // The waits of 0.3 and 0.8 s are 18 and 48 frames. The bounds of 17 and 50 leave room for the
    // frames in which the wait begins and ends.
    EXPECT_GE(frames, 0.3f * 60 - 1);
    EXPECT_LE(frames, 0.8f * 60 + 2);

    // Cancelled by the death, but still logged.
    {
        Engine::World::Scope s(W());
        // The retreat's own decision to stop, if it waits, gives way.
        brain.ApplyState(TState::Exploring);
        // Decision and death share one scope with no frame between them, so the switch to Skirmish
        // is still waiting when the bot dies.
        brain.SetState(TState::Skirmish);
        bot.Entity()->Kill();
    }
    EXPECT_EQ(Wants("Skirmish"), 1);
    EXPECT_EQ(brain.CurrentState(), TState::Dead);
    EXPECT_FALSE(brain.IsSwitching());
    // Longer than the longest reaction wait, so a switch that had survived the death would have
    // replaced Dead by now.
    Seconds(1);
    EXPECT_EQ(brain.CurrentState(), TState::Dead);
    Engine::World::Scope s(W());
    EXPECT_FALSE(bot.NavigationAgent()->IsAgentEnabled()) << "a dead bot's agent is off";
    // The controller may have changed already or may still hold the change pending; either one
    // shows that it was told to stay.
    EXPECT_TRUE(bot.State() == CState::StayOnSpot || bot.PendingState() == CState::StayOnSpot);

    // The respawn placement: the agent comes back on, and a second later the bot wants to explore.
    Testing::BindFake<IMatchModeState>(W(), std::make_shared<Testing::ModeStateFrom>())->controllerExists = true;
    bot.Entity()->Respawn({2, 0, 2}, glm::quat(1, 0, 0, 0));
    bot.Entity()->RaiseTeleported({2, 0, 2}, glm::quat(1, 0, 0, 0));
    EXPECT_TRUE(bot.NavigationAgent()->IsAgentEnabled());
    // Just short of the second the bot waits after its placement. The count is still 0 although
    // Exploring was applied earlier, because ApplyState does not log.
    Seconds(0.9f);
    EXPECT_EQ(Wants("Exploring"), 0);
    // Now 1.9 s after the placement: one second of delay plus at most 0.8 s of reaction makes 1.8
    // s, so both the log line and the switch are due.
    Seconds(1);
    EXPECT_EQ(Wants("Exploring"), 1);
    EXPECT_EQ(brain.CurrentState(), TState::Exploring);
}

TEST_F(TutorialBotTest, TheFirstStepsBotWaitsASecondShootsFromTheFirstPointAndRelocatesAfterItsFirstShot) {
    // The first point is given a height of 2 so that the test can tell whether the height is
    // dropped.
    DefencePoints({{3, 2, 3}, {-3, 0, 5}});
    TutorialBotAIController& bot = Tutor();
    Release(bot);
    TutorialBotBrain& brain = Brain(bot);
    {
        Engine::World::Scope s(W());
        brain.ApplyState(TState::FirstSteps);
    }
    // Its step counter traces the opening: 0 while waiting, 1 on the way to the first point, 2
    // when shooting from there, 3 after the first shot.
    auto* steps = dynamic_cast<TutorialBotFirstStepsBehavior*>(brain.CurrentSubBehavior());
    ASSERT_NE(steps, nullptr);
    const glm::vec3 first{3, 0, 3}, second{-3, 0, 5};  // the points' heights are dropped
    // The checks at 0.9 s and 1.1 s lie on either side of the one-second wait, so both an early
    // and a late departure fail.
    Seconds(0.9f);
    EXPECT_NE(bot.MovePointDestination(), first) << "still within the first second";
    EXPECT_EQ(steps->step, 0);
    Seconds(0.2f);
    EXPECT_EQ(bot.MovePointDestination(), first);
    EXPECT_EQ(steps->step, 1);
    {
        Engine::World::Scope s(W());
        // The bot is put there instead of walking. Half a unit off the point still counts as
        // arrived.
        bot.Entity()->transform()->SetPosition(first + glm::vec3(0.5f, 0, 0));
    }
    Seconds(0.3f);
    EXPECT_EQ(steps->step, 2);
    EXPECT_EQ(bot.State(), CState::Shooting);
    // Raises the shot event directly, so the step after the shot does not depend on aim,
    // ammunition or a target.
    const auto shoot = [&] {
        Engine::World::Scope s(W());
        bot.Entity()->ShootAtTarget.Raise(bot.Entity(), nullptr);
    };
    shoot();
    EXPECT_EQ(steps->step, 3);
    // Two waits of 0.2 s straddle the 0.3 s delay: at 0.2 s the old destination still stands, at
    // 0.4 s the second point has replaced it.
    Seconds(0.2f);
    EXPECT_EQ(bot.MovePointDestination(), first) << "the move waits 0.3 s";
    Seconds(0.2f);
    EXPECT_EQ(bot.MovePointDestination(), second);
    // Later shots are ignored.
    {
        Engine::World::Scope s(W());
        // Away from both points, so the bot has not arrived when the next shot comes. That shot
        // must neither pick another second point nor end the behaviour.
        bot.Entity()->transform()->SetPosition({10, 0, 10});
    }
    shoot();
    Seconds(0.5f);
    EXPECT_EQ(steps->secondPoint, second);
    EXPECT_EQ(brain.CurrentState(), TState::FirstSteps);
    {
        Engine::World::Scope s(W());
        bot.Entity()->transform()->SetPosition(second);
    }
    // Covers noticing the arrival and the longest reaction wait of 0.8 s, so the logged decision
    // has also been applied.
    Seconds(1);
    EXPECT_EQ(Wants("Skirmish"), 1);
    EXPECT_EQ(brain.CurrentState(), TState::Skirmish);
}

// Checks that a defence point, given in unstretched coordinates, is moved by the world's depth
// scale on its way to becoming a destination.
TEST_F(TutorialBotTest, TheFirstStepsBotWalksToItsPointWhereTheStretchedMatchWorldPutsIt) {
    float scale = 1.0f;
    {
        Engine::World::Scope s(W());
        auto* world = W().CreateGameObject("World")->AddComponent<WorldController>();
        auto* go = W().CreateGameObject("PlayerCamera");
        // The object stays inactive until both components are on it and the projection callback is
        // set, so whatever runs on activation already finds the orthographic choice.
        go->SetActive(false);
        go->AddComponent<Render::Camera>();
        go->AddComponent<PlayerCameraController>()->links.useOrthographicCam = [] { return true; };
        go->SetActive(true);
        // Computed once the camera is active, because the stretch depends on it.
        world->UpdateWorldScale();
        scale = world->DepthScale();
    }
    // With a scale of 1 the final check would hold even if the point were not stretched at all.
    ASSERT_GT(scale, 1.01f) << "an orthographic camera with a slope stretches the world";
    DefencePoints({{3, 0, 3}, {-3, 0, 5}});
    TutorialBotAIController& bot = Tutor();
    Release(bot);
    {
        Engine::World::Scope s(W());
        Brain(bot).ApplyState(TState::FirstSteps);
    }
    Seconds(1.1f);
    const glm::vec3 to = bot.MovePointDestination();
    EXPECT_FLOAT_EQ(to.x, 3.0f);
    // Depth alone is stretched: x stays 3, while z becomes 3 times the scale.
    EXPECT_FLOAT_EQ(to.z, 3.0f * scale);
}

TEST_F(TutorialBotTest, ALevelWithFewerThanTwoDefencePointsSendsTheFirstStepsBotToSkirmish) {
    for (size_t count : {0u, 1u}) {
        // Without this the second pass would find the warning left by the first.
        hub.World(0).ClearLogs();
        std::vector<glm::vec3> points(count, glm::vec3(2, 0, 2));
        DefencePoints(points);
        TutorialBotAIController& bot = *dynamic_cast<TutorialBotAIController*>(
            &Spawn("tutor" + std::to_string(count), 2, {0, 0, 0}));
        Release(bot);
        {
            Engine::World::Scope s(W());
            Brain(bot).ApplyState(TState::FirstSteps);
        }
        // Looked up before a frame has run: the shortage is reported as soon as the state is
        // entered, and the change to Skirmish follows after the reaction wait.
        EXPECT_TRUE(hub.World(0).HasLineContaining("common defence points, two are needed")) << count;
        Seconds(1);
        EXPECT_EQ(Brain(bot).CurrentState(), TState::Skirmish) << count;
    }
}

TEST_F(TutorialBotTest, TheTutorialChaseFollowsItsTargetWithoutGivingUpAndWithoutATargetExplores) {
    TutorialBotAIController& bot = Tutor();
    // A teammate as the chased one: the enemy scan leaves it alone.
    BaseBotAIController& far = Spawn("far", 2, {30, 0, 0});
    Release(bot);
    TutorialBotBrain& brain = Brain(bot);
    {
        Engine::World::Scope s(W());
        brain.ApplyState(TState::Chasing);
    }
    // Entering the chase without a target logs the problem, and the brain then goes back to
    // Exploring after its reaction wait.
    EXPECT_TRUE(hub.World(0).HasLineContaining("chasing without a target"));
    Seconds(1);
    EXPECT_EQ(brain.CurrentState(), TState::Exploring);

    {
        Engine::World::Scope s(W());
        // Set before the state is applied, since entering the chase already takes its destination
        // from the target, as the check straight after the block shows.
        bot.SetSecondaryTarget(far.Entity());
        brain.ApplyState(TState::Chasing);
    }
    EXPECT_EQ(brain.LastDestination, glm::vec3(30, 0, 0));
    Seconds(20);
    EXPECT_EQ(brain.CurrentState(), TState::Chasing) << "no time limit";
    {
        Engine::World::Scope s(W());
        far.Entity()->transform()->SetPosition({25, 0, 8});
    }
    // Two frames are enough for the destination to follow a target that has moved.
    hub.Step(2);
    EXPECT_EQ(brain.LastDestination, glm::vec3(25, 0, 8));
    // Close and attackable: back to the fight.
    {
        Engine::World::Scope s(W());
        far.Entity()->transform()->SetPosition({1.5f, 0, 0});
        // These are squared distances, so 100 stands for 10 units. Setting both to the same value
        // leaves no spread in the range, and the target at 1.5 units from the bot's starting place
        // fits well inside it.
        bot.MinAttackDistanceSqr = bot.MaxAttackDistanceSqr = 100;
    }
    Seconds(1);
    EXPECT_EQ(brain.CurrentState(), TState::Skirmish);
}

TEST_F(TutorialBotTest, TheFightStaysExploringWithNoPlayerAndLeavesSkirmishWhenItsPlayerDies) {
    TutorialBotAIController& bot = Tutor();
    BaseBotAIController& enemy = Spawn("enemy", 3, {40, 0, 0});
    Release(bot);
    TutorialBotBrain& brain = Brain(bot);
    // Five seconds with an enemy bot 40 units away must not start a chase.
    Seconds(5);
    EXPECT_EQ(brain.CurrentState(), TState::Exploring);
    EXPECT_EQ(Wants("Chasing"), 0);
    EXPECT_EQ(bot.State(), CState::Shooting) << "the fight stands and waits for a player";
    {
        Engine::World::Scope s(W());
        bot.SetSecondaryTarget(enemy.Entity());
        brain.ApplyState(TState::Skirmish);
        // Just the event is raised; the enemy itself keeps its health. The fight therefore reacts
        // to the report that names its target, and the decision is logged within the same call.
        InGameTargets::Instance()->RaiseDamageableKilled(enemy.Entity());
    }
    EXPECT_EQ(Wants("Exploring"), 1);
    Seconds(1);
    EXPECT_EQ(brain.CurrentState(), TState::Exploring);
}

TEST_F(TutorialBotTest, TheRetreatLogsEachGoalItChooses) {
    TutorialBotAIController& bot = Tutor();
    Release(bot);
    TutorialBotBrain& brain = Brain(bot);
    {
        Engine::World::Scope s(W());
        brain.ApplyState(TState::Retreat);
    }
    // No pack is known yet, so entering the retreat picks a random goal, which this line records.
    EXPECT_EQ(hub.World(0).CountContaining(Engine::LogType::Error, "Rocat Иду рандомно"), 1);
    auto* retreat = dynamic_cast<TutorialBotRetreatBehavior*>(brain.CurrentSubBehavior());
    ASSERT_NE(retreat, nullptr);
    EXPECT_TRUE(retreat->GoalChosen());
    ASSERT_NE(bot.MovePoint(), nullptr);
    EXPECT_FALSE(bot.MovePoint()->UseRandomAngles) << "the retreat walks without the heading wobble";

    // A hurt bot goes for a near health pack.
    Engine::World::Scope s(W());
    auto* go = W().CreateGameObject("Pack");
    auto* pack = go->AddComponent<PickableItem>();
    pack->pickableType = PickableType::HealthPack;
    pack->Spawn(7, {4, 0, 4}, {4, 0, 4});
    // Places the pack at its landing point directly, since no frames run here that could carry it
    // there.
    go->transform()->SetPosition({4, 0, 4});
    bot.OnPickableSpawned(pack);
    bot.Entity()->SetCurrentHealth(60);
    // Called by hand because time stands still in this part; the retreat weighs its options again
    // with the pack known and the bot hurt.
    retreat->ChooseGoal();
    EXPECT_EQ(hub.World(0).CountContaining(Engine::LogType::Error, "Rocat RETREAT TO HEALTH PATCK"), 1);
    EXPECT_EQ(retreat->Goal(), glm::vec3(4, 0, 4));
    // Leaving the state ends the behaviour, which is when the changed move point setting has to be
    // restored.
    brain.ApplyState(TState::Exploring);
    EXPECT_TRUE(bot.MovePoint()->UseRandomAngles) << "and gives it back when it ends";
}

TEST_F(TutorialBotTest, PickablesAreSortedByReachAndWishAndTakenOnesAreKept) {
    TutorialBotAIController& bot = Tutor();
    Engine::World::Scope s(W());
    std::vector<Engine::Component*> relayed;
    // Gathers what the bot passes on through its own event, in order, to compare with the items it
    // was told about.
    bot.PickableSpawned.Add([&](Engine::Component* i) { relayed.push_back(i); }).Detach();
    struct Case {
        int32_t id;
        float x;  // the bot reaches 365 squared, about 19.1 units
        PickableType type;
        bool healBonus;
        const char* set;  // "reach" or "far"
    };
    // The distances are compared as squares: at x = 5 that is 25, below 365 and in reach, at x =
    // 25 it is 625 and too far. The third row shows that a near item can still land in the far
    // set.
    const Case cases[] = {
        {1, 5, PickableType::Gem, false, "reach"},
        {2, 25, PickableType::Gem, false, "far"},
        {3, 5, PickableType::HealthPack, true, "far"},  // in reach but unwanted at full health
        {4, 5, PickableType::HealthPackFromPlayer, false, "reach"},
    };
    std::vector<PickableItem*> items;
    for (const Case& c : cases) {
        auto* go = W().CreateGameObject("Item" + std::to_string(c.id));
        PickableItem* item = c.healBonus ? go->AddComponent<Quillory::Match::HealBonus>() : go->AddComponent<PickableItem>();
        item->pickableType = c.type;
        item->Spawn(c.id, {c.x, 0, 0}, {c.x, 0, 0});
        go->transform()->SetPosition({c.x, 0, 0});
        bot.OnPickableSpawned(item);
        items.push_back(item);
    }
    for (const Case& c : cases) {
        const std::string set = c.set;
        EXPECT_EQ(bot.ReachablePickables().count(c.id), set == "reach" ? 1u : 0u) << c.id;
        EXPECT_EQ(bot.UnreachablePickables().count(c.id), set == "far" ? 1u : 0u) << c.id;
    }
    // The far items are not passed on. Indexes run from 0 and ids from 1, so these are ids 1 and
    // 4.
    EXPECT_EQ(relayed, (std::vector<Engine::Component*>{items[0], items[3]}));
    // Health packs are listed whatever set they are in: id 3 is among the unreachable ones and
    // still appears.
    EXPECT_EQ(bot.HealthPacks(), (std::vector<PickableItem*>{items[2], items[3]}));
    bot.OnPickableTaken(items[0], nullptr);
    EXPECT_EQ(bot.ReachablePickables().count(1), 1u) << "tutorial bots do not forget taken pickables";
}

// The tutorial map's bot content and the tutorial bots' move point, through the readers the game uses.
TEST_F(TutorialBotTest, TheTutorialMapHoldsTwoCommonDefencePointsAndItsBotsTheirMovePoint) {
    {
        Engine::World::Scope s(W());
        // Set before the scene loads, so that the map's points are built for the tutorial mode.
        BotPointsOfInterestController::S().currentMode = [] { return GameMode::FirstStepsTutorial; };
        ASSERT_TRUE(W().Scenes().LoadSceneImmediate("Tutorial", Engine::LoadSceneMode::Additive));
    }
    hub.Step(1);
    Engine::World::Scope s(W());
    // A component name in the map that the registry does not know would have left this line.
    EXPECT_FALSE(hub.World(0).HasLineContaining("unknown component"));
    const auto* poi = BotPointsOfInterestController::Instance();
    ASSERT_NE(poi, nullptr);
    const auto defence = poi->GetPoints(0, PointOfInterestType::Defence);
    ASSERT_EQ(defence.size(), 2u);
    // Two equal points would satisfy the count, yet relocating between them would not move the
    // bot.
    EXPECT_NE(defence[0]->position, defence[1]->position);
    EXPECT_NE(InGameBotsManager::Instance(), nullptr);

    // Spawned after the map, because the bot takes its move point from the objects the map brings.
    TutorialBotAIController& bot = Tutor();
    ASSERT_NE(bot.MovePoint(), nullptr);
    EXPECT_EQ(bot.MovePoint()->gameObject()->name(), "TutorBotMovePoint");
    EXPECT_FALSE(hub.World(0).HasLineContaining("no move point"));
    // The first-steps behaviour finds the map's points.
    Release(bot);
    Brain(bot).ApplyState(TState::FirstSteps);
    EXPECT_FALSE(hub.World(0).HasLineContaining("two are needed"));
}

TEST_F(TutorialBotTest, AHurtBotRetreatsFromAStrongerThreatByItsChanceAndAnAttackerMakesItRetreatOrFight) {
    // Replaces the bot settings with a retreat chance in percent. Both entries of the array are
    // the same, so the chance does not depend on which level a bot uses. The keys are spelled as
    // the settings reader expects them.
    const auto install = [this](int32_t retreatPercent) {
        Engine::World::Scope s(W());
        Engine::Json level = Engine::Json::object();
        level["retreetIfLessHp"] = retreatPercent;
        Engine::Json doc = Engine::Json::object();
        doc["tutorialFIeldsAiLevelChances"] = Engine::Json::array({level, level});
        BotAISettings::Install(BotAISettings::FromJson(doc));
    };
    install(100);
    TutorialBotAIController& sure = *dynamic_cast<TutorialBotAIController*>(&Spawn("sure", 2, {0, 0, 0}));
    // Comes after the first spawn on purpose: a bot keeps the chance that was installed when it
    // was created, so the earlier one stays at 100.
    install(0);
    TutorialBotAIController& never = *dynamic_cast<TutorialBotAIController*>(&Spawn("never", 2, {0, 0, 0}));
    BaseBotAIController& enemy = Spawn("enemy", 3, {5, 0, 0});
    Engine::World::Scope s(W());
    struct Case {
        TutorialBotAIController* bot;
        float health, threatHealth;
        bool threat;  // false: a threat without a damageable
        bool retreats;
    };
    // A retreat from a known threat needs three things together: health below half, a threat with
    // more health, and a chance that says yes. The second row has all three, with 40 against 100
    // at 100 percent. Without a damageable the last row retreats even at 0 percent.
    const Case cases[] = {
        {&sure, 60, 100, true, false},  // above half its health
        {&sure, 40, 100, true, true},
        {&never, 40, 100, true, false},  // the chance says no
        {&sure, 40, 30, true, false},    // healthier than the threat, with a loaded weapon
        {&never, 40, 100, false, true},
    };
    for (const Case& c : cases) {
        c.bot->Entity()->SetCurrentHealth(c.health);
        enemy.Entity()->SetCurrentHealth(c.threatHealth);
        EXPECT_EQ(Brain(*c.bot).ShouldRetreat(c.threat ? enemy.Entity() : nullptr), c.retreats)
            << c.health << " " << c.threatHealth << " " << c.threat;
    }
    Release(sure);
    sure.Entity()->SetCurrentHealth(40);
    enemy.Entity()->SetCurrentHealth(100);
    // Answers the attack with a decision, not a switch. No frame runs afterwards, so Retreat is
    // found as the pending state while the attacker is already recorded.
    Brain(sure).OnAttackedBy(enemy.Entity());
    EXPECT_EQ(Brain(sure).RetreatFrom(), enemy.Entity());
    EXPECT_EQ(Brain(sure).PendingState(), TState::Retreat);
}
