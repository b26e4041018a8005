#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "../match/player/entity/PlayerServiceFakes.h"
#include "HubMatchClients.h"
#include "abilities/PlayerAbilitiesController.h"
#include "bots/BaseBotAIController.h"
#include "bots/BattleRoyaleBotAIController.h"
#include "bots/BattleRoyaleBotParameters.h"
#include "bots/BotsRegistry.h"
#include "bots/InGameBotsManager.h"
#include "bots/NavMeshAgentController.h"
#include "bots/abilities/ApproachTargetAbilityStep.h"
#include "bots/abilities/BattleRoyaleAbilityAIBotSubBehavior.h"
#include "bots/abilities/FollowTargetAbilityStep.h"
#include "bots/abilities/SelfExplodeAbilityAIBotBehavior.h"
#include "bots/behaviors/BattleRoyaleBotChaseBehavior.h"
#include "bots/behaviors/BattleRoyaleBotDeadBehavior.h"
#include "bots/behaviors/BattleRoyaleBotMobHuntBehavior.h"
#include "bots/behaviors/BattleRoyaleBotRetreatBehavior.h"
#include "bots/behaviors/BattleRoyaleBotRoamBehavior.h"
#include "bots/behaviors/BattleRoyaleBotSkirmishBehavior.h"
#include "bots/brains/BattleRoyaleBotBrain.h"
#include "match/player/configurator/PlayerConfigurator.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "match/world/grass/GrassCollider.h"
#include "match/world/grass/GrassGroup.h"
#include "match/world/pickables/HealBonus.h"
#include "match/world/pickables/PickableManager.h"
#include "matchbase/BattleRoyaleZone.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "support/TestHub.h"

using namespace Quillory::Match;
using namespace BotAI;
using BrState = BattleRoyaleBotState;
using CState = BaseBotAIController::ControllerState;

namespace {

constexpr int32_t kSelfExplodeId = 81005;

// One client, the room owner, in a battle-royale room with the composition root's wiring. The
// match is not started, so the controllers' frame loops leave the brains alone and each case
// drives the behaviour it shows; routines (reaction times, timeouts) run with the frames.
class BattleRoyaleBotBehaviorsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        hub.AttachPlugin();
        Testing::HubMatchClients::Add(hub, 1, [this](size_t, Engine::World&) {
            Testing::HubMatchClients::UseBotStats();
            // Every bot carries the Bomber's main ability (the abilities table is not loaded here).
            Testing::BindFake<Quillory::Match::IPlayerAbilities>(Engine::World::Current(),
                                                                  std::make_shared<Testing::ChosenAbilities>())
                ->botAbilities = std::vector<int32_t>{kSelfExplodeId};
            const auto mode = [] { return GameMode::BattleRoyale; };
            PlayerConfigurator::S().defaults.currentMode = mode;
            BaseBotAIController::S().defaults.currentMode = mode;
            // A veteran's match: no bot is a close-range fighter by the newbie rule.
            BaseBotAIController::S().defaults.isNewbie = [] { return false; };
            InGameBotsManager::S().defaults.requestCreateBot = [](const std::string&, const std::string&, int32_t) {};
            // The match's own pickables as the composition root reads them; plain objects named
            // "Heal-…" stand for health packs in the cases that need no pickable manager.
            auto wired = BattleRoyaleBotAIController::BrS().defaults.pickableInfo;
            BattleRoyaleBotAIController::BrS().defaults.pickableInfo = [this, wired](Engine::Component& item) {
                if (dynamic_cast<PickableItem*>(&item) && wired) return wired(item);
                BattleRoyaleBotAIController::PickableInfo info;
                info.id = item.gameObject()->name();
                info.type = info.id.rfind("Heal", 0) == 0 ? PickableType::HealthPack : PickableType::Gem;
                info.healBonus = info.type == PickableType::HealthPack;
                info.available = taken.count(info.id) == 0;
                return info;
            };
            BotsRegistry::S().defaults.mobSpawnPoints = [this] {
                std::vector<Engine::Component*> out;
                for (auto& p : spawnPoints) out.push_back(p.Get());
                return out;
            };
        });
        ASSERT_TRUE(Testing::HubMatchClients::Join(hub, 0, "br", 1, "u1"));
    }
    Engine::World& W() { return hub.World(0).world(); }
    BattleRoyaleBotAIController& Spawn(const std::string& id, int32_t team, glm::vec3 at,
                                       const std::string& character = "Bomber") {
        {
            Engine::World::Scope s(W());
            hub.Client(0).InstantiateRoomObject("Player", at, glm::quat(1, 0, 0, 0),
                                                {true, id, team, std::string("Botty"), character, std::string("")});
        }
        hub.Step(4);
        PlayerBaseEntity* e = Testing::HubMatchClients::Player(hub, 0, id);
        EXPECT_NE(e, nullptr) << id;
        e->transform()->SetPosition(at);
        return *dynamic_cast<BattleRoyaleBotAIController*>(e->GetComponent<BaseBotAIController>());
    }
    static BattleRoyaleBotBrain& Brain(BaseBotAIController& c) { return *dynamic_cast<BattleRoyaleBotBrain*>(c.Brain()); }
    template <class B>
    static B& Behavior(BaseBotAIController& c, BrState state) {
        auto* b = dynamic_cast<B*>(Brain(c).GetSubBehavior(state));
        EXPECT_NE(b, nullptr) << static_cast<int>(state);
        return *b;
    }
    void Zone(glm::vec3 centre, float radius) {
        Engine::World::Scope s(W());
        auto* z = W().CreateGameObject("Zone")->AddComponent<BattleRoyaleZone>();
        z->transform()->SetPosition(centre);
        z->transform()->SetLocalScale(glm::vec3(2.0f * radius));
    }
    Engine::Component& Item(const std::string& name, glm::vec3 at) {
        Engine::World::Scope s(W());
        auto* go = W().CreateGameObject(name);
        go->transform()->SetPosition(at);
        return *go->transform();
    }
    void Seconds(float s) { hub.Step(static_cast<int>(std::lround(s * 60))); }
    // Lets a waiting state switch land.
    void Settle() { Seconds(0.7f); }
    static CachedChance Always(bool answer) {
        return CachedChance([answer] { return answer; });
    }

    std::set<std::string> taken;
    std::vector<Engine::Ref<Engine::Component>> spawnPoints;
    Testing::TestHub hub;
};

}  // namespace

// The composition root's brain makes each state's own behaviour, and the ability state's behaviour
// comes from the dependencies asset by the bot's character and main ability.
TEST_F(BattleRoyaleBotBehaviorsTest, TheWiredBrainMakesEachStatesBehaviourAndTheCharactersAbilityBehaviour) {
    BattleRoyaleBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    Engine::World::Scope s(W());
    Behavior<BattleRoyaleBotRoamBehavior>(bot, BrState::Exploring);
    Behavior<BattleRoyaleBotSkirmishBehavior>(bot, BrState::Skirmish);
    Behavior<BattleRoyaleBotRetreatBehavior>(bot, BrState::Retreat);
    Behavior<BattleRoyaleBotChaseBehavior>(bot, BrState::Chasing);
    Behavior<BattleRoyaleBotDeadBehavior>(bot, BrState::Dead);
    EXPECT_EQ(bot.AbilityName(), "SelfExplode");
    EXPECT_TRUE(Brain(bot).CanUseAbility);
    auto& ability = Behavior<SelfExplodeAbilityAIBotBehavior>(bot, BrState::Ability);
    ASSERT_EQ(ability.Steps(AbilityBehaviorPhase::PreActivate).size(), 1u);
    ASSERT_EQ(ability.Steps(AbilityBehaviorPhase::OnActivated).size(), 1u);
    EXPECT_TRUE(ability.Steps(AbilityBehaviorPhase::Deactivate).empty());
    EXPECT_NE(dynamic_cast<ApproachTargetAbilityStep*>(ability.Steps(AbilityBehaviorPhase::PreActivate)[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<FollowTargetAbilityStep*>(ability.Steps(AbilityBehaviorPhase::OnActivated)[0].get()), nullptr);
    // The registry's play-against logic for an enemy's ability comes from the same asset.
    BattleRoyaleAIBotSubBehavior* current = Brain(bot).CurrentSubBehavior();
    EXPECT_EQ(current, Brain(bot).GetSubBehavior(BrState::Exploring));
    EXPECT_TRUE(current->IsActive());
}

// The ability behaviour in its three phases: a target 20 units away ends the approach without
// firing; within the random reach and attackable, the ability fires and the bot follows its target
// until the ability ends, then goes back to where it came from. A deactivation heard while the
// behaviour is not running changes nothing.
TEST_F(BattleRoyaleBotBehaviorsTest, TheAbilityBehaviourApproachesFiresFollowsAndReturns) {
    BattleRoyaleBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    BattleRoyaleBotAIController& enemy = Spawn("bot2", 3, {20, 0, 0});
    Engine::World::Scope s(W());
    BattleRoyaleBotBrain& brain = Brain(bot);
    auto& ability = Behavior<SelfExplodeAbilityAIBotBehavior>(bot, BrState::Ability);
    auto* abilities = bot.Entity()->GetComponent<Quillory::Abilities::PlayerAbilitiesController>();
    ASSERT_NE(abilities, nullptr);
    int fired = 0;
    abilities->AbilityActivated.Add([&](const std::string&) { ++fired; }).Detach();

    ability.OnAbilityDeactivated("SelfExplode");
    EXPECT_FALSE(ability.IsActive());
    EXPECT_FALSE(ability.Finished());

    bot.SetSecondaryTarget(enemy.Entity());
    bot.SetTarget(enemy.Entity());
    brain.ApplyState(BrState::Ability);
    EXPECT_EQ(ability.Phase(), 0);
    EXPECT_EQ(ability.ReturnState(), BrState::Exploring);
    ability.Tick();
    EXPECT_TRUE(ability.Finished()) << "out of reach (squared 400)";
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(brain.PendingState(), BrState::Exploring);
    Settle();
    ASSERT_EQ(brain.CurrentState(), BrState::Exploring);

    // Within reach (squared 9, the least random reach) and attackable.
    enemy.Entity()->transform()->SetPosition({3, 0, 0});
    hub.Step(1);
    brain.ApplyState(BrState::Ability);
    ability.Tick();
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(ability.Phase(), static_cast<int32_t>(AbilityBehaviorPhase::OnActivated));
    EXPECT_FALSE(ability.Finished());
    auto* follow = ability.Steps(AbilityBehaviorPhase::OnActivated)[0].get();
    EXPECT_TRUE(follow->IsActive());
    enemy.Entity()->transform()->SetPosition({5, 0, 5});
    ability.Tick();
    EXPECT_EQ(bot.MovePointDestination(), glm::vec3(5, 0, 5)) << "followed without scatter";
    // Any of the bot's abilities ending counts; the empty last phase finishes at once.
    ability.OnAbilityDeactivated("AnotherAbility");
    EXPECT_TRUE(ability.Finished());
    EXPECT_FALSE(follow->IsActive());
    EXPECT_EQ(brain.PendingState(), BrState::Exploring);

    // A secondary target lost during the approach ends the behaviour the same way.
    Settle();
    bot.Entity()->transform()->SetPosition({0, 0, 0});
    enemy.Entity()->transform()->SetPosition({10, 0, 0});
    brain.ApplyState(BrState::Ability);
    enemy.Entity()->Kill();
    ability.Tick();
    EXPECT_TRUE(ability.Finished());
    EXPECT_EQ(fired, 1);
}

// The chase: without a secondary target it goes straight back to exploring; its time limit holds
// only while mob spawn points remain; in the end game it never times out.
TEST_F(BattleRoyaleBotBehaviorsTest, AChaseTimesOutOnlyWhileMobsRemainToFarm) {
    Engine::Component* point = &Item("MobPoint", {30, 0, 30});
    spawnPoints.emplace_back(point);
    BattleRoyaleBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    BattleRoyaleBotAIController& enemy = Spawn("bot2", 3, {18, 0, 0});
    Engine::World::Scope s(W());
    BattleRoyaleBotBrain& brain = Brain(bot);
    auto& chase = Behavior<BattleRoyaleBotChaseBehavior>(bot, BrState::Chasing);
    brain.ApplyState(BrState::Chasing);
    EXPECT_EQ(brain.PendingState(), BrState::Exploring) << "nothing to chase";
    EXPECT_FALSE(chase.TimeoutRunning());
    Settle();

    ASSERT_FALSE(brain.NoMobSpawnPointsLeft());
    bot.SetSecondaryTarget(enemy.Entity());
    brain.ApplyState(BrState::Chasing);
    EXPECT_TRUE(chase.TimeoutRunning());
    const auto& level = bot.Parameters()->LevelSettings();
    EXPECT_GE(chase.chaseDuration, level.minChasingEnemyTimer);
    EXPECT_LE(chase.chaseDuration, level.maxChasingEnemyTimer);
    Seconds(chase.chaseDuration + 0.2f);
    EXPECT_EQ(brain.PendingState(), BrState::Exploring) << "timed out";
    Settle();
    ASSERT_EQ(brain.CurrentState(), BrState::Exploring);

    bot.Registry()->RemoveMobSpawnPoint(point);
    ASSERT_TRUE(brain.NoMobSpawnPointsLeft());
    brain.ApplyState(BrState::Chasing);
    Seconds(level.maxChasingEnemyTimer + 1.0f);
    EXPECT_EQ(brain.CurrentState(), BrState::Chasing) << "the end-game chase has no limit";
    EXPECT_FALSE(brain.IsSwitching());
    EXPECT_FALSE(chase.TimeoutRunning());
    // Close enough to attack: the skirmish takes over.
    enemy.Entity()->transform()->SetPosition({2, 0, 0});
    chase.Tick();
    EXPECT_EQ(brain.PendingState(), BrState::Skirmish);
    EXPECT_EQ(bot.Target(), enemy.Entity());
}

// Dead: the bot stands with its agent off; on an ordinary map it never asks for a respawn, on the
// test-bots map it asks once after three seconds and, teleported back, explores again.
TEST_F(BattleRoyaleBotBehaviorsTest, ADeadBotAsksForItsRespawnOnlyOnTheTestMapAndThenExploresAgain) {
    BattleRoyaleBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    Engine::World::Scope s(W());
    BattleRoyaleBotBrain& brain = Brain(bot);
    auto& dead = Behavior<BattleRoyaleBotDeadBehavior>(bot, BrState::Dead);
    std::vector<PlayerBaseEntity*> asked;
    dead.links.respawnOnTestMap = [&](PlayerBaseEntity& e) { asked.push_back(&e); };
    struct Case {
        bool testMap;
        size_t asks;
    };
    for (const Case c : {Case{false, 0}, Case{true, 1}}) {
        asked.clear();
        dead.links.isTestBotsMap = [c] { return c.testMap; };
        brain.ApplyState(BrState::Dead);
        EXPECT_FALSE(bot.NavigationAgent()->IsAgentEnabled());
        EXPECT_EQ(bot.PendingState() == CState::StayOnSpot || bot.State() == CState::StayOnSpot, true);
        Seconds(2.9f);
        EXPECT_TRUE(asked.empty());
        Seconds(0.2f);
        EXPECT_EQ(asked.size(), c.asks) << c.testMap;
        if (c.asks) {
            EXPECT_EQ(asked[0], bot.Entity());
        }
        brain.ApplyState(BrState::Exploring);
        EXPECT_TRUE(bot.NavigationAgent()->IsAgentEnabled());
    }
    // The game mode's respawn teleports the bot: it explores again a second later.
    brain.ApplyState(BrState::Dead);
    brain.OnTeleported({1, 0, 1}, glm::quat(1, 0, 0, 0));
    Seconds(1.1f);
    Settle();
    if (GameController::Instance()) {
        EXPECT_EQ(brain.CurrentState(), BrState::Exploring);
    }
}

// The retreat's health pack: a bot at full health ignores packs; a pack within 3 units is taken
// even with an enemy behind it, a farther one in the open toward a visible enemy is not; of two at
// equal distance the first listed is kept. Arriving with an enemy in sight ends the retreat about
// half of the time.
TEST_F(BattleRoyaleBotBehaviorsTest, ARetreatingBotChoosesItsHealthPackByHealthDistanceAndEnemies) {
    BattleRoyaleBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    BattleRoyaleBotAIController& enemy = Spawn("bot2", 3, {0, 0, 8});
    Zone({0, 0, 0}, 40);
    Engine::World::Scope s(W());
    auto& retreat = Behavior<BattleRoyaleBotRetreatBehavior>(bot, BrState::Retreat);
    ASSERT_TRUE(bot.Registry()->AnyEnemyVisible());
    struct Case {
        const char* what;
        float health;
        std::vector<std::pair<std::string, glm::vec3>> packs;
        const char* chosen;  // none: ""
    };
    const Case cases[] = {
        {"full health", 100, {{"Heal-a", {0, 0, 2}}}, ""},
        {"near, enemy behind", 50, {{"Heal-b", {0, 0, 2}}}, "Heal-b"},
        {"far, toward the enemy", 50, {{"Heal-c", {0, 0, 5}}}, ""},
        {"far, away from the enemy", 50, {{"Heal-d", {0, 0, -6}}}, "Heal-d"},
        {"equal distances", 50, {{"Heal-e", {2, 0, -1}}, {"Heal-f", {-2, 0, -1}}}, "Heal-e"},
        {"beyond the distance to go", 50, {{"Heal-g", {0, 0, -15}}}, ""},
    };
    for (const Case& c : cases) {
        for (auto* p : bot.HealthPacks()) bot.ForgetPickable(p);
        for (const auto& [name, at] : c.packs) bot.OnPickableSpawned(&Item(name, at));
        bot.Entity()->SetCurrentHealth(c.health);
        retreat.Activate();
        Engine::Component* pack = retreat.HealthPack();
        EXPECT_EQ(pack ? pack->gameObject()->name() : std::string(), c.chosen) << c.what;
        EXPECT_TRUE(retreat.GoalChosen()) << c.what;
        if (pack) {
            EXPECT_EQ(retreat.Goal(), pack->transform()->position()) << c.what;
            // Taken by someone: back to choosing.
            retreat.OnPickableTaken(pack, enemy.Entity());
            EXPECT_EQ(retreat.HealthPack(), nullptr) << c.what;
            EXPECT_FALSE(retreat.GoalChosen()) << c.what;
        }
        retreat.Deactivate();
    }
    int stops = 0;
    for (int i = 0; i < 200; ++i) stops += retreat.IsSafeToStop(true) ? 1 : 0;
    EXPECT_GT(stops, 60);
    EXPECT_LT(stops, 140);
    EXPECT_FALSE(retreat.IsSafeToStop(false)) << "walking with an enemy in sight";
}

// The skirmish: shots from players within the pre-shot distance are never dodged (farther ones
// are, when the chance says so); a bot that loses its player target keeps standing for the exit
// delay before it chases or explores.
TEST_F(BattleRoyaleBotBehaviorsTest, ASkirmishDodgesOnlyFarShotsAndWaitsTheExitDelayAfterItsTarget) {
    BattleRoyaleBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    BattleRoyaleBotAIController& enemy = Spawn("bot2", 3, {5, 0, 0});
    Engine::World::Scope s(W());
    BattleRoyaleBotBrain& brain = Brain(bot);
    auto& skirmish = Behavior<BattleRoyaleBotSkirmishBehavior>(bot, BrState::Skirmish);
    BattleRoyaleBotParameters* params = bot.BattleRoyaleParameters();
    params->DodgeOnShotAtMe = Always(true);
    params->StrafeAfterShoot = Always(false);
    params->DodgeInFight = Always(false);
    params->WantUseUltimate = Always(false);
    bot.SetTarget(enemy.Entity());
    brain.ApplyState(BrState::Skirmish);
    EXPECT_EQ(skirmish.CurrentKind(), SkirmishTargetKind::Player);
    EXPECT_EQ(bot.SecondaryTarget(), enemy.Entity());
    // Squared 25 is within the pre-shot distance (130): no dodge, whatever the chance.
    bot.ShotAt.Raise(enemy.Entity());
    EXPECT_FALSE(skirmish.Dodging());
    enemy.Entity()->transform()->SetPosition({12, 0, 0});
    bot.ShotAt.Raise(enemy.Entity());
    EXPECT_TRUE(skirmish.Dodging());
    for (int frame = 0; frame < 90; ++frame) {
        hub.Step(1);
        skirmish.Tick();
    }
    EXPECT_FALSE(skirmish.Dodging()) << "the dodge ends with its time";

    // Fighting, then the target is no longer attackable (gone from the aim).
    enemy.Entity()->transform()->SetPosition({5, 0, 0});
    hub.Step(1);
    bot.SetTarget(enemy.Entity());
    brain.ApplyState(BrState::Skirmish);
    skirmish.Tick();
    EXPECT_FALSE(brain.IsSwitching()) << "fighting";
    bot.SetTarget(nullptr);
    skirmish.Tick();
    const float lost = Engine::Time::time();
    float left = -1;
    for (int frame = 0; frame < 90 && left < 0; ++frame) {
        hub.Step(1);
        skirmish.Tick();
        if (brain.IsSwitching()) left = Engine::Time::time() - lost;
    }
    ASSERT_GE(left, 0.0f) << "left the skirmish";
    EXPECT_GE(left, 0.38f);
    EXPECT_LE(left, 1.05f);
    EXPECT_TRUE(brain.PendingState() == BrState::Chasing || brain.PendingState() == BrState::Exploring);
}

// The roam: with no mob spawn points the bot explores the end game: camper spots the zone has
// left are dropped for good, and without spots or grass it wanders round the zone centre,
// deciding again every 2 seconds. Standing in grass with no enemy in sight it lies in ambush at the
// grass centre until it leaves the grass.
TEST_F(BattleRoyaleBotBehaviorsTest, ARoamingBotWithoutMobsExploresTheEndGameAndAmbushesInGrass) {
    BattleRoyaleBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    Zone({0, 0, 0}, 20);
    Engine::World::Scope s(W());
    BattleRoyaleBotBrain& brain = Brain(bot);
    auto& roam = Behavior<BattleRoyaleBotRoamBehavior>(bot, BrState::Exploring);
    roam.Deactivate();
    roam.Activate();
    EXPECT_EQ(roam.CurrentPhase(), BattleRoyaleRoamPhase::EndGameExploring);

    bot.CamperSpots() = {{5, 0, 5}, {30, 0, 0}};
    roam.Tick();
    EXPECT_EQ(bot.CamperSpots(), (std::vector<glm::vec3>{{5, 0, 5}}));
    EXPECT_TRUE(brain.FollowingRoute);
    EXPECT_EQ(bot.MovePointDestination(), glm::vec3(5, 0, 5));
    EXPECT_NEAR(roam.NextDecisionTime() - Engine::Time::time(), 19.0f, 1e-3f);

    bot.CamperSpots().clear();
    bot.GrassPoints().clear();
    roam.StopMoving();
    roam.Tick();
    EXPECT_FALSE(brain.FollowingRoute);
    EXPECT_NEAR(roam.NextDecisionTime() - Engine::Time::time(), 2.0f, 1e-3f);
    const glm::vec3 d = bot.MovePointDestination();
    EXPECT_LE(glm::length(glm::vec2(d.x, d.z)), 10.0f + 3.0f + 1e-3f) << "within half the radius, scattered";

    // In grass: the ambush holds the brain at the centre of the grass group the bot entered.
    auto* groupObject = Engine::GameObject::Create("Grass");
    auto* group = groupObject->AddComponent<GrassGroup>();
    auto* centre = Engine::GameObject::Create("Center", groupObject->transform());
    centre->transform()->SetPosition({-4, 0, 3});
    group->centerGrassPoint = centre->transform();
    auto* patch = Engine::GameObject::Create("Patch", groupObject->transform())->AddComponent<GrassCollider>();
    patch->grassGroup = group;
    bot.OnEnterGrass(patch);
    roam.Tick();
    EXPECT_TRUE(brain.WaitUntilSet);
    EXPECT_EQ(roam.AmbushTarget(), nullptr);
    EXPECT_EQ(bot.MovePointDestination(), glm::vec3(-4, 0, 3));
    EXPECT_NEAR(brain.WaitUntilTime - Engine::Time::time(), 3.0f, 1e-3f);
    bot.OnExitGrass(patch);
    roam.Tick();
    EXPECT_FALSE(brain.WaitUntilSet);
}

// The mob hunt: the bot walks to the best mob spawn point and, near enough with a clear shot,
// engages the mob standing there; a point whose mob is gone is dropped, and with none left the
// roam turns to the end game.
TEST_F(BattleRoyaleBotBehaviorsTest, AFarmingBotEngagesTheMobOfItsSpawnPointAndDropsEmptyPoints) {
    Engine::Component* near = &Item("MobPoint-near", {6, 0, 0});
    Engine::Component* far = &Item("MobPoint-far", {0, 0, 12});
    spawnPoints = {far, near};
    BattleRoyaleBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    // Another bot stands in for the mob of the near point.
    BattleRoyaleBotAIController& mob = Spawn("bot2", 3, {6, 0, 0});
    Zone({0, 0, 0}, 40);
    Engine::World::Scope s(W());
    BattleRoyaleBotBrain& brain = Brain(bot);
    auto& roam = Behavior<BattleRoyaleBotRoamBehavior>(bot, BrState::Exploring);
    auto* hunt = dynamic_cast<BattleRoyaleBotMobHuntBehavior*>(roam.PhaseBehavior(BattleRoyaleRoamPhase::FarmBehavior));
    ASSERT_NE(hunt, nullptr);
    bool mobAlive = true;
    hunt->links.mobOf = [&](Engine::Component* p) -> ITargetable* {
        return p == near && mobAlive ? static_cast<ITargetable*>(mob.Entity()) : nullptr;
    };
    roam.Deactivate();
    roam.Activate();
    ASSERT_EQ(roam.CurrentPhase(), BattleRoyaleRoamPhase::FarmBehavior);
    bot.SetTarget(mob.Entity());
    roam.Tick();
    EXPECT_EQ(hunt->TargetSpawnPoint(), near) << "the nearer point ranks first";
    EXPECT_EQ(bot.SecondaryTarget(), mob.Entity());
    EXPECT_EQ(brain.PendingState(), BrState::Skirmish);
    Settle();

    // The mob is gone: its point is dropped, then the far one is tried and dropped too.
    mobAlive = false;
    bot.ClearSecondaryTarget();
    brain.ApplyState(BrState::Exploring);
    for (int i = 0; i < 4 && roam.CurrentPhase() == BattleRoyaleRoamPhase::FarmBehavior; ++i) {
        roam.StopMoving();
        bot.Entity()->transform()->SetPosition(hunt->TargetSpawnPoint() ? hunt->TargetSpawnPoint()->transform()->position()
                                                                        : glm::vec3(0.0f));
        roam.Tick();
    }
    EXPECT_TRUE(brain.NoMobSpawnPointsLeft());
    EXPECT_EQ(roam.CurrentPhase(), BattleRoyaleRoamPhase::EndGameExploring);
}

// The bots read the match's own pickables: a health pack the manager spawns reaches the bot with
// its id, type and heal class, and its pickup makes every bot forget it.
TEST_F(BattleRoyaleBotBehaviorsTest, BotsHearTheManagersPickablesAndReadTheirKindAndId) {
    Zone({0, 0, 0}, 40);
    PickableManager* manager;
    HealBonus* pack;
    PickableItem* gem;
    {
        Engine::World::Scope s(W());
        manager = W().CreateGameObject("Pickables")->AddComponent<PickableManager>();
        pack = W().CreateGameObject("Pack")->AddComponent<HealBonus>();
        pack->pickableType = PickableType::HealthPack;
        gem = W().CreateGameObject("Gem")->AddComponent<PickableItem>();
    }
    BattleRoyaleBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    Engine::World::Scope s(W());
    ASSERT_EQ(PickableManager::Of(W()), manager);
    std::vector<Engine::Component*> relayed;
    bot.PickableSpawned.Add([&](Engine::Component* i) { relayed.push_back(i); }).Detach();
    pack->Spawn(41, {3, 0, 0}, {3, 0, 0});
    gem->Spawn(42, {0, 0, 3}, {0, 0, 3});
    manager->PickableSpawned.Raise(pack);
    manager->PickableSpawned.Raise(gem);
    EXPECT_EQ(relayed, (std::vector<Engine::Component*>{pack, gem}));
    ASSERT_EQ(bot.HealthPacks(), (std::vector<Engine::Component*>{pack}));
    const auto info = bot.InfoOf(*pack);
    EXPECT_EQ(info.id, "41");
    EXPECT_EQ(info.type, PickableType::HealthPack);
    EXPECT_TRUE(info.healBonus);
    EXPECT_TRUE(info.available);
    EXPECT_FALSE(bot.InfoOf(*gem).healBonus);
    manager->Picked.Raise(pack, bot.Entity());
    EXPECT_TRUE(bot.HealthPacks().empty());
    EXPECT_EQ(bot.ReachablePickables(), (std::vector<Engine::Component*>{gem}));
}
