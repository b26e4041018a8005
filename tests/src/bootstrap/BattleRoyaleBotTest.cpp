#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "../bots/brains/BotBrainServiceFakes.h"
#include "../match/player/entity/PlayerServiceFakes.h"
#include "HubMatchClients.h"
#include "abilities/PlayerAbilitiesController.h"
#include "bots/BaseBotAIController.h"
#include "bots/BattleRoyaleBotAIController.h"
#include "bots/BotMoveToPoint.h"
#include "bots/EnemyInsideColliderBotDecisionCondition.h"
#include "bots/EnemyPlayersNearBotDecisionCondition.h"
#include "bots/InGameBotsManager.h"
#include "bots/NavMeshAgentController.h"
#include "bots/TrapButtonBotTrigger.h"
#include "bots/ZoneIsFarBotDecisionCondition.h"
#include "bots/brains/BattleRoyaleBotBrain.h"
#include "match/player/configurator/PlayerConfigurator.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/scene/GameController.h"
#include "match/world/traps/DoorActiveSceneTrap.h"
#include "matchbase/BattleRoyaleZone.h"
#include "matchbase/ClosedSceneDoors.h"
#include "matchbase/IMatchZone.h"
#include "matchbase/InGameTargets.h"
#include "bots/FightingBotParameters.h"
#include "mobs/MobBaseController.h"
#include "mobs/SpawnPointMob.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/realtime/RealtimeView.h"
#include "support/TestHub.h"

using namespace Quillory::Match;
using namespace BotAI;
using BrState = BattleRoyaleBotState;
using CState = BaseBotAIController::ControllerState;

namespace {

// One client, the room owner, in a battle-royale room with the composition root's wiring: bots
// are created as room objects and think with the wired brain. A scene adds a zone, a floor with
// its navigation mesh, doors and pickables as a case needs them.
class BattleRoyaleBotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        hub.AttachPlugin();
        Testing::HubMatchClients::Add(hub, 1, [this](size_t, Engine::World&) {
            Testing::BindFake<Quillory::Match::IPlayerBalance>(Engine::World::Current(), std::make_shared<Testing::BalanceFrom>())->row =
                [this](const std::string&, int32_t) {
                Quillory::CatStatsRow row;
                row.health = 100;
                row.moveSpeed = moveSpeed;
                row.ammoSlots = 3;
                row.ammoForShoot = 1;
                return std::optional<Quillory::CatStatsRow>(row);
            };
            const auto mode = [] { return GameMode::BattleRoyale; };
            PlayerConfigurator::S().defaults.currentMode = mode;
            BaseBotAIController::S().defaults.currentMode = mode;
            BaseBotAIController::S().defaults.isNewbie = [this] { return newbie; };
            InGameBotsManager::S().defaults.requestCreateBot = [this](const std::string& user,
                                                                      const std::string& bot, int32_t team) {
                created.push_back({user, bot, team});
            };
            BattleRoyaleBotAIController::BrS().defaults.pickableInfo = [this](Engine::Component& item) {
                BattleRoyaleBotAIController::PickableInfo info;
                info.id = item.gameObject()->name();
                info.type = item.gameObject()->name().rfind("Heal", 0) == 0 ? PickableType::HealthPack
                                                                              : PickableType::Gem;
                info.healBonus = info.type == PickableType::HealthPack;
                info.available = taken.count(info.id) == 0;
                return info;
            };
        });
        ASSERT_TRUE(Testing::HubMatchClients::Join(hub, 0, "br", 1, "u1"));
    }
    Engine::World& W() { return hub.World(0).world(); }
    BattleRoyaleBotAIController& Spawn(const std::string& id, int32_t team, glm::vec3 at) {
        {
            Engine::World::Scope s(W());
            hub.Client(0).InstantiateRoomObject(
                "Player", at, glm::quat(1, 0, 0, 0),
                {true, id, team, std::string("Botty"), std::string("Bomber"), std::string("")});
        }
        hub.Step(4);
        PlayerBaseEntity* e = Testing::HubMatchClients::Player(hub, 0, id);
        EXPECT_NE(e, nullptr) << id;
        e->transform()->SetPosition(at);
        auto* c = dynamic_cast<BattleRoyaleBotAIController*>(e->GetComponent<BaseBotAIController>());
        EXPECT_NE(c, nullptr) << id;
        return *c;
    }
    PlayerBaseEntity& Human(glm::vec3 at) {
        {
            Engine::World::Scope s(W());
            hub.Client(0).Instantiate("Player", at, glm::quat(1, 0, 0, 0), {false});
        }
        hub.Step(4);
        PlayerBaseEntity* e = Testing::HubMatchClients::Player(hub, 0, "u1");
        EXPECT_NE(e, nullptr);
        e->transform()->SetPosition(at);
        return *e;
    }
    static BattleRoyaleBotBrain& Brain(BaseBotAIController& c) {
        auto* b = dynamic_cast<BattleRoyaleBotBrain*>(c.Brain());
        EXPECT_NE(b, nullptr);
        return *b;
    }
    void StartMatch() {
        Engine::World::Scope s(W());
        GameController::S().matchStarted.Raise();
    }
    BattleRoyaleZone& Zone(glm::vec3 centre, float radius) {
        Engine::World::Scope s(W());
        auto* z = W().CreateGameObject("Zone")->AddComponent<BattleRoyaleZone>();
        // The zone measures from its own place and scale: the radius is half the x scale.
        z->transform()->SetPosition(centre);
        SetRadius(*z, radius);
        return *z;
    }
    static void SetRadius(BattleRoyaleZone& z, float radius) {
        z.transform()->SetLocalScale(glm::vec3(2.0f * radius));
    }
    void Floor() {
        Engine::World::Scope s(W());
        auto* go = W().CreateGameObject("Floor");
        go->transform()->SetPosition({0, -0.5f, 0});
        go->AddComponent<Engine::BoxCollider>()->SetSize({60, 1, 60});
        ASSERT_TRUE(Engine::AI::NavMesh::BuildFromScene());
    }
    Engine::Component& Item(const std::string& name, glm::vec3 at) {
        Engine::World::Scope s(W());
        auto* go = W().CreateGameObject(name);
        go->transform()->SetPosition(at);
        return *go->transform();
    }
    // Steps whole seconds of the match clock (60 frames a second).
    void Seconds(float s) { hub.Step(static_cast<int>(std::lround(s * 60))); }

    struct Created {
        std::string user, bot;
        int32_t team;
    };
    float moveSpeed = 4;
    bool newbie = false;
    std::set<std::string> taken;
    std::vector<Created> created;
    Testing::TestHub hub;
};

}  // namespace

TEST_F(BattleRoyaleBotTest, TheWiredBrainWalksOnceToADestinationAndNoticesOnlyCloseOrAimedEnemyAbilities) {
    BattleRoyaleBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    BattleRoyaleBotAIController& enemy = Spawn("bot2", 3, {8, 0, 0});
    BattleRoyaleBotAIController& mate = Spawn("bot3", 2, {1, 0, 0});
    Engine::World::Scope s(W());
    BattleRoyaleBotBrain& brain = Brain(bot);
    EXPECT_TRUE(brain.IsActive()) << "the owner's bot thinks from its spawn";
    EXPECT_EQ(brain.CurrentState(), BrState::Exploring);
    // One ability record per equipped ability.
    const auto* abilities = bot.Entity()->GetComponent<Quillory::Abilities::PlayerAbilitiesController>();
    ASSERT_NE(abilities, nullptr);
    EXPECT_EQ(bot.AbilityInfos().size(), abilities->EquippedAbilityIds().size());

    // A second order to the same point while the bot walks changes nothing.
    const glm::vec3 placed = brain.BotBrain::MoveTowards(false, {5, 0, 5}, 0.0f);
    EXPECT_EQ(placed, glm::vec3(5, 0, 5));
    EXPECT_EQ(bot.MovePointDestination(), glm::vec3(5, 0, 5));
    // Walking already (the exploring behaviour walks from its start) or about to.
    EXPECT_TRUE(bot.PendingState() == CState::Walking || bot.State() == CState::Walking);
    bot.Entity()->SetMoving(true);
    EXPECT_EQ(brain.BotBrain::MoveTowards(false, {5, 0, 5}, 0.0f), glm::vec3(0.0f));
    bot.Entity()->SetMoving(false);
    EXPECT_EQ(brain.BotBrain::MoveTowards(false, {5, 0, 5}, 0.0f), glm::vec3(5, 0, 5)) << "standing: walk again";

    // Through the controller's relay: an enemy 8 units away (64 > 50) counts only as the aim target;
    // a teammate never.
    bot.OnAbilityActivated(enemy.Entity(), "a");
    EXPECT_FALSE(brain.HasEnemyWithActiveAbility(*enemy.Entity()));
    bot.Entity()->SetCurrentTarget(enemy.Entity());
    bot.OnAbilityActivated(enemy.Entity(), "a");
    EXPECT_TRUE(brain.HasEnemyWithActiveAbility(*enemy.Entity()));
    EXPECT_TRUE(bot.Registry()->IsAbilityActive("bot2"));
    bot.OnAbilityDeactivated(enemy.Entity(), "a");
    EXPECT_FALSE(brain.HasEnemyWithActiveAbility(*enemy.Entity()));
    bot.OnAbilityActivated(mate.Entity(), "a");
    EXPECT_FALSE(brain.HasEnemyWithActiveAbility(*mate.Entity()));
}

// The fight answers read the controller's own secondary target and a mob's hit damage.
TEST_F(BattleRoyaleBotTest, TheFightAnswersReadTheSecondaryTargetAndAMobsHitDamage) {
    BattleRoyaleBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    BattleRoyaleBotAIController& hurt = Spawn("bot2", 3, {5, 0, 0});
    BattleRoyaleBotAIController& fresh = Spawn("bot3", 4, {-5, 0, 0});
    Engine::World::Scope s(W());
    auto* params = dynamic_cast<BotAI::FightingBotParameters*>(bot.Parameters());
    ASSERT_NE(params, nullptr);
    hurt.Entity()->ApplyDamage(hurt.Entity()->MaxHealth() / 2, nullptr, nullptr);
    ASSERT_LT(hurt.Entity()->CurrentHealth(), hurt.Entity()->MaxHealth());
    bot.SetSecondaryTarget(hurt.Entity());
    EXPECT_FALSE(params->ShouldSwitchTarget(fresh.Entity())) << "a healthier player than the one fought";

    auto* mob = W().CreateGameObject("Mob")->AddComponent<Quillory::Mobs::MobBaseController>();
    mob->damage = 50;
    Engine::Component& spawn = Item("MobSpawn", {-4, 0, 0});
    InGameTargets::Of(W())->RegisterMob(*mob, spawn.gameObject(), -1);
    EXPECT_FALSE(params->ShouldKeepChasing(mob, 40, 10000)) << "one bite would kill the bot";
    EXPECT_TRUE(params->ShouldKeepChasing(mob, 60, 10000));
    InGameTargets::Of(W())->UnregisterMob(*mob, spawn.gameObject(), -1);
}

TEST_F(BattleRoyaleBotTest, APlayerSecondaryTargetStaysUntilItDiesAndItsDeathIsRelayed) {
    BattleRoyaleBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    BattleRoyaleBotAIController& enemy = Spawn("bot2", 3, {5, 0, 0});
    Engine::World::Scope s(W());
    std::vector<CombatConstructionSystem::IDamageable*> killed;
    bot.SecondaryTargetKilled.Add([&](CombatConstructionSystem::IDamageable* d) { killed.push_back(d); }).Detach();
    bot.SetSecondaryTarget(enemy.Entity());
    bot.SetTarget(enemy.Entity());
    EXPECT_TRUE(bot.SecondaryIsTarget());
    hub.World(0).ClearLogs();
    bot.SetSecondaryTarget(nullptr);
    EXPECT_EQ(bot.SecondaryTarget(), enemy.Entity());
    EXPECT_TRUE(hub.World(0).HasLine("WTF IT CANT BE LIKE DAT, MAN!"));
    InGameTargets::Instance()->RaiseDamageableKilled(enemy.Entity());
    EXPECT_EQ(bot.SecondaryTarget(), nullptr);
    ASSERT_EQ(killed.size(), 1u);
    EXPECT_EQ(killed[0], enemy.Entity());
    bot.ClearSecondaryTarget();
    ASSERT_EQ(killed.size(), 2u);
    EXPECT_EQ(killed[1], nullptr);
}

TEST_F(BattleRoyaleBotTest, TrapButtonTriggersRecordBotsAndTheirConditionsDecide) {
    BattleRoyaleBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    BattleRoyaleBotAIController& mate = Spawn("bot3", 2, {2, 0, 0});
    BattleRoyaleBotAIController& enemy = Spawn("bot2", 3, {4, 0, 0});
    BattleRoyaleBotAIController& dead = Spawn("bot4", 3, {6, 0, 0});
    Engine::World::Scope s(W());
    dead.Entity()->Kill();
    ASSERT_TRUE(dead.Entity()->IsKilled());
    auto* buttonGo = W().CreateGameObject("Button");
    bool buttonActive = false, buttonReady = false;
    auto* triggerGo = W().CreateGameObject("Trigger");
    auto* trigger = triggerGo->AddComponent<TrapButtonBotTrigger>();
    trigger->trapButton = buttonGo->transform();
    trigger->links.isActive = [&](Engine::Component&) { return buttonActive; };
    trigger->links.isReady = [&](Engine::Component&) { return buttonReady; };
    Engine::Collider* body = bot.Entity()->characterView->characterCollider.Get();
    ASSERT_NE(body, nullptr);

    // No conditions: usable by every bot.
    EXPECT_TRUE(trigger->CanUse(&bot));
    // Entering while the button switches is not recorded; leaving forgets the trigger.
    buttonActive = true;
    trigger->OnTriggerEnter(body);
    EXPECT_TRUE(bot.TrapTriggers().empty());
    EXPECT_FALSE(bot.AnyTrapTrigger());
    buttonActive = false;
    trigger->OnTriggerEnter(body);
    trigger->OnTriggerEnter(body);
    ASSERT_EQ(bot.TrapTriggers().size(), 1u);
    EXPECT_TRUE(bot.AnyTrapTrigger());
    trigger->OnTriggerExit(body);
    EXPECT_TRUE(bot.TrapTriggers().empty());
    EXPECT_FALSE(bot.AnyTrapTrigger());

    // An enemy in the trap's area: team-mates and the dead do not count.
    auto* inside = triggerGo->AddComponent<EnemyInsideColliderBotDecisionCondition>();
    trigger->conditionsToChooseButton.emplace_back(inside);
    inside->AddPlayer(mate.Entity());
    EXPECT_FALSE(trigger->CanUse(&bot));
    inside->AddPlayer(dead.Entity());
    EXPECT_FALSE(trigger->CanUse(&bot));
    inside->AddPlayer(enemy.Entity());
    EXPECT_TRUE(trigger->CanUse(&bot));
    inside->RemovePlayer(enemy.Entity());
    EXPECT_FALSE(trigger->CanUse(&bot));

    // The zone condition reads the battle-royale bot's edge flag; any other controller passes.
    auto* far = triggerGo->AddComponent<ZoneIsFarBotDecisionCondition>();
    EXPECT_TRUE(far->Check(&bot));
    EXPECT_TRUE(far->Check(nullptr));
    auto* near = triggerGo->AddComponent<EnemyPlayersNearBotDecisionCondition>();
    EXPECT_FALSE(near->Check(nullptr));

    // The brain takes the trigger as its goal and drops it once the button is on.
    trigger->conditionsToChooseButton.clear();
    StartMatch();
    trigger->OnTriggerEnter(body);
    hub.Step(1);
    BattleRoyaleBotBrain& brain = Brain(bot);
    EXPECT_TRUE(brain.HasTrapButtonGoal());
    EXPECT_EQ(brain.TrapTrigger(), trigger);
    buttonReady = true;
    hub.Step(1);
    EXPECT_FALSE(brain.HasTrapButtonGoal());
    EXPECT_EQ(brain.TrapTrigger(), nullptr);
    EXPECT_TRUE(bot.TrapTriggers().empty());
    EXPECT_FALSE(bot.AnyTrapTrigger());

    // A recorded trigger that is destroyed counts no more.
    buttonReady = false;
    trigger->OnTriggerEnter(body);
    ASSERT_TRUE(bot.AnyTrapTrigger());
    W().Destroy(triggerGo);
    hub.Step(1);
    EXPECT_TRUE(bot.TrapTriggers().empty());
    EXPECT_FALSE(bot.AnyTrapTrigger());
}

TEST_F(BattleRoyaleBotTest, AreaStrikesWarnWithinATenthMoreThanTheirRadiusAndPickablesAreSortedByZoneAndReach) {
    BattleRoyaleBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    Engine::World::Scope s(W());
    int warnings = 0;
    bot.AreaStrikeWarning.Add([&](glm::vec3, float, float) { ++warnings; }).Detach();
    struct Strike {
        float sqrDistance;
        bool warns;
    };
    for (const Strike c : {Strike{110, true}, Strike{111, false}, Strike{10, true}}) {
        warnings = 0;
        bot.OnAreaStrike({std::sqrt(c.sqrDistance), 0, 0}, 100, 3);
        EXPECT_EQ(warnings, c.warns ? 1 : 0) << c.sqrDistance;
    }

    // A zone of radius 40 round the bot; the bot reaches 365 (about 19.1 units) around itself.
    Zone({0, 0, 0}, 40);
    std::vector<std::string> relayed;
    bot.PickableSpawned.Add([&](Engine::Component* i) { relayed.push_back(i->gameObject()->name()); }).Detach();
    struct Case {
        const char* name;
        float x;
        const char* set;  // "reach", "far" or "none"
        bool healthPack;
    };
    const Case cases[] = {
        {"Gem-edge", 39.5f, "none", false},   // 0.5 inside the edge: ignored
        {"Gem-out", 45, "none", false},       // outside
        {"Heal-far", 35, "far", true},        // 5 inside, out of reach: unreachable, and a health pack
        {"Gem-near", 10, "reach", false},     // reachable, relayed to the brain
        {"Heal-near", -5, "reach", true},
    };
    for (const Case& c : cases) bot.OnPickableSpawned(&Item(c.name, {c.x, 0, 0}));
    const auto names = [](const std::vector<Engine::Component*>& items) {
        std::set<std::string> out;
        for (auto* i : items) out.insert(i->gameObject()->name());
        return out;
    };
    for (const Case& c : cases) {
        const std::string set = c.set;
        EXPECT_EQ(names(bot.ReachablePickables()).count(c.name), set == "reach" ? 1u : 0u) << c.name;
        EXPECT_EQ(names(bot.UnreachablePickables()).count(c.name), set == "far" ? 1u : 0u) << c.name;
        EXPECT_EQ(names(bot.HealthPacks()).count(c.name), set != "none" && c.healthPack ? 1u : 0u) << c.name;
    }
    EXPECT_EQ(relayed, (std::vector<std::string>{"Gem-near", "Heal-near"}));
    // Taken (or dropped): forgotten everywhere.
    for (auto* i : bot.HealthPacks()) bot.DropPickable(i);
    EXPECT_EQ(names(bot.ReachablePickables()), (std::set<std::string>{"Gem-near"}));
    EXPECT_TRUE(bot.UnreachablePickables().empty());
    EXPECT_TRUE(bot.HealthPacks().empty());
}

TEST_F(BattleRoyaleBotTest, AWalkingBotEasesBackToFullSpeedAndTurnsTowardsWhereItGoes) {
    moveSpeed = 6;
    Floor();
    BattleRoyaleBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    StartMatch();
    Engine::World::Scope s(W());
    ASSERT_TRUE(bot.NavigationAgent()->IsAgentEnabled());
    // Standing first (the easing starts from zero), then a walk along +x.
    bot.ApplyState(CState::StayOnSpot);
    hub.Step(2);
    EXPECT_TRUE(bot.SpeedEasing());
    EXPECT_EQ(bot.EasedSpeed(), 0.0f);
    bot.ApplyState(CState::Walking);
    bot.PlaceMoveDestination(false, {20, 0, 0});
    // From the first frame it moves, 10 units a second: 6 is reached after 0.6 s (36 frames).
    // (The pointer first has to run ahead of the bot before it walks.)
    ASSERT_TRUE(hub.StepUntil([&] { return bot.EasedSpeed() > 0.2f; }, 120));
    int frames = 2;
    while (bot.SpeedEasing() && frames < 120) {
        hub.Step(1);
        ++frames;
    }
    EXPECT_GE(frames, 35);
    EXPECT_LE(frames, 37);
    EXPECT_FLOAT_EQ(bot.EasedSpeed(), 6.0f);
    EXPECT_TRUE(bot.Entity()->IsMoving());
    hub.Step(30);
    const glm::vec3 facing = bot.Entity()->transform()->forward();
    EXPECT_GT(facing.x, 0.9f) << facing.x << " " << facing.z;
    EXPECT_GT(bot.Entity()->transform()->position().x, 2.0f);
}

TEST_F(BattleRoyaleBotTest, DecisionsWaitTheReactionTimeOnlyTheFirstCountsAndDeathIsAtOnce) {
    BattleRoyaleBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    BattleRoyaleBotAIController& enemy = Spawn("bot2", 3, {0, 0, 5});
    Engine::World::Scope s(W());
    BattleRoyaleBotBrain& brain = Brain(bot);
    ASSERT_EQ(brain.CurrentState(), BrState::Exploring);
    // A player to fight, so the skirmish asks for no state of its own.
    bot.SetTarget(enemy.Entity());
    brain.SetState(BrState::Skirmish);
    brain.SetState(BrState::Retreat);
    EXPECT_EQ(brain.PendingState(), BrState::Skirmish);
    Seconds(0.28f);
    EXPECT_EQ(brain.CurrentState(), BrState::Exploring) << "no reaction under 0.3 s";
    Seconds(0.35f);
    EXPECT_EQ(brain.CurrentState(), BrState::Skirmish);
    EXPECT_EQ(brain.PreviousState(), BrState::Exploring);
    EXPECT_EQ(brain.PendingState(), BrState::Skirmish) << "kept after the switch";
    // Killed while a switch waits: dead at once, the switch is lost.
    brain.SetState(BrState::Retreat);
    bot.Entity()->Kill();
    EXPECT_EQ(brain.CurrentState(), BrState::Dead);
    Seconds(1);
    EXPECT_EQ(brain.CurrentState(), BrState::Dead);
    // Deactivated when the bot is handed over: no state, the sub-behaviour stopped.
    brain.Deactivate();
    EXPECT_EQ(brain.CurrentState(), BrState::None);
    EXPECT_FALSE(brain.CurrentSubBehavior()->IsActive());
}

TEST_F(BattleRoyaleBotTest, RetreatFollowsHealthTheNewbieRuleAndTheThreatsState) {
    BattleRoyaleBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    BattleRoyaleBotAIController& enemy = Spawn("bot2", 3, {5, 0, 0});
    PlayerBaseEntity& human = Human({0, 0, 5});
    Engine::World::Scope s(W());
    BattleRoyaleBotBrain& brain = Brain(bot);
    struct Case {
        const char* what;
        bool newbie, followingRoute;
        float myHealth, humanHealth, enemyHealth;
        bool againstHuman, retreats;
    };
    // The level's retreat chance is never asked when the bot has more health than its threat.
    const Case cases[] = {
        {"healthy bot", false, false, 100, 100, 100, false, false},
        {"newbie, weak human", true, false, 100, 30, 100, true, true},
        {"newbie, weak human, on route", true, true, 100, 30, 100, true, false},
        {"newbie, human at 50", true, false, 100, 50, 100, true, false},
        {"veteran, weak human", false, false, 100, 30, 100, true, false},
        {"hurt bot, stronger enemy, healthy", false, false, 60, 100, 100, false, false},
        {"hurt bot, weaker enemy", false, false, 40, 100, 20, false, false},
    };
    for (const Case& c : cases) {
        newbie = c.newbie;
        brain.FollowingRoute = c.followingRoute;
        bot.Entity()->SetCurrentHealth(c.myHealth);
        human.SetCurrentHealth(c.humanHealth);
        enemy.Entity()->SetCurrentHealth(c.enemyHealth);
        ITargetable* threat = c.againstHuman ? static_cast<ITargetable*>(&human) : enemy.Entity();
        EXPECT_EQ(brain.ShouldRetreat(threat), c.retreats) << c.what;
    }
    // Hurt, with the teammate dead, the bot runs from anyone.
    bot.Entity()->SetCurrentHealth(40);
    EXPECT_TRUE(brain.ShouldRetreat(nullptr)) << "a threat with nothing to hit";
}

TEST_F(BattleRoyaleBotTest, ABotAtTheZoneEdgeRunsToTheCentreOrThroughTheNearestDoorWhenItCannotReachIt) {
    BattleRoyaleBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    // The bot stands 1 unit inside the edge; the centre lies 100 units along +x, off any mesh.
    Zone({100, 0, 0}, 100.5f);
    Engine::GameObject* doorA;
    {
        Engine::World::Scope s(W());
        // Door A lies towards the centre and faces the bot; door B lies aside.
        doorA = W().CreateGameObject("DoorA");
        doorA->transform()->SetPosition({10, 0, 0});
        doorA->transform()->SetRotation(glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 1, 0)));
        // Both doors are closed: the escape goes through closed doors only.
        Quillory::Match::ClosedSceneDoors::SetClosed(*doorA->AddComponent<DoorActiveSceneTrap>(), true);
        auto* doorB = W().CreateGameObject("DoorB");
        doorB->transform()->SetPosition({0, 0, 10});
        Quillory::Match::ClosedSceneDoors::SetClosed(*doorB->AddComponent<DoorActiveSceneTrap>(), true);
    }
    int started = 0;
    Brain(bot).ZoneEscapeStarted.Add([&] { ++started; }).Detach();
    StartMatch();
    // The zone watch measures once a second until the bot reacts.
    Seconds(1.1f);
    Engine::World::Scope s(W());
    EXPECT_TRUE(bot.NearZoneEdge());
    EXPECT_TRUE(bot.ZoneReact());
    BattleRoyaleBotBrain& brain = Brain(bot);
    EXPECT_TRUE(brain.ZoneEscapeMode());
    EXPECT_GE(started, 1);
    EXPECT_FALSE(bot.MovePoint()->IsWandering);
    // The far side of door A: 1.6 units past it, away from the bot.
    const glm::vec3 d = bot.MovePointDestination();
    EXPECT_NEAR(d.x, 11.6f, 1e-3f);
    EXPECT_NEAR(d.z, 0.0f, 1e-3f);
    EXPECT_EQ(bot.PendingState() == CState::Walking || bot.State() == CState::Walking, true);

    // Moved well inside, the escape ends and the exploring bot walks on round the zone centre.
    bot.Entity()->transform()->SetPosition({90, 0, 0});
    Seconds(1.2f);
    EXPECT_FALSE(bot.NearZoneEdge());
    EXPECT_FALSE(brain.ZoneEscapeMode());
    const glm::vec3 next = bot.MovePointDestination();
    EXPECT_LE(glm::length(glm::vec2(next.x - 100, next.z)), 50.25f + 3.0f + 1e-3f) << next.x << " " << next.z;
}

TEST_F(BattleRoyaleBotTest, ABotEscapesToAReachableCentreScatteredAroundIt) {
    Floor();
    BattleRoyaleBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    Zone({10, 0, 0}, 10.5f);
    StartMatch();
    ASSERT_TRUE(hub.StepUntil([&] { return Brain(bot).ZoneEscapeMode(); }, 90));
    Engine::World::Scope s(W());
    const glm::vec3 d = bot.MovePointDestination();
    EXPECT_LE(glm::length(glm::vec2(d.x - 10, d.z)), 3.0f + 1e-3f) << d.x << " " << d.z;
}

TEST_F(BattleRoyaleBotTest, AnAreaStrikeSendsTheBotAwayAndHoldsItsThinkingUnlessItHeadsForTheZone) {
    BattleRoyaleBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    StartMatch();
    hub.Step(1);
    Engine::World::Scope s(W());
    BattleRoyaleBotBrain& brain = Brain(bot);
    bot.OnAreaStrike({-2, 0, 0}, 25, 6);
    EXPECT_TRUE(brain.Evading());
    const glm::vec3 d = bot.MovePointDestination();
    EXPECT_LE(glm::length(glm::vec2(d.x - 6, d.z)), 3.0f + 1e-3f) << "away from the strike, scattered";
    Seconds(1.4f);
    EXPECT_TRUE(brain.Evading());
    Seconds(0.2f);
    EXPECT_FALSE(brain.Evading());

    // A bot already heading for the zone ignores the warning.
    Zone({100, 0, 0}, 100.5f);
    Seconds(1.1f);
    ASSERT_TRUE(bot.ZoneReact());
    bot.OnAreaStrike({-2, 0, 0}, 25, 6);
    EXPECT_FALSE(brain.Evading());
}

TEST_F(BattleRoyaleBotTest, PickablesAreChosenByDrawsFirstAndTheUnreachableOnlyAfterThreeEmptyDraws) {
    BattleRoyaleBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    BattleRoyaleZone& zone = Zone({0, 0, 0}, 40);
    StartMatch();
    hub.Step(1);
    Engine::World::Scope s(W());
    BattleRoyaleBotBrain& brain = Brain(bot);
    // One far pickable, then brought within reach: with nothing reachable no draw is made and the
    // unreachable set is not looked at.
    Engine::Component& far = Item("Gem-far", {30, 0, 0});
    bot.OnPickableSpawned(&far);
    ASSERT_EQ(bot.UnreachablePickables().size(), 1u);
    far.transform()->SetPosition({5, 0, 5});
    brain.ChoosePickable();
    EXPECT_FALSE(brain.GoingForPickable());

    // Three reachable pickables (heals the healthy bot does not go for) that the zone has since
    // left outside: each draw forgets one; after three empty draws the unreachable set gives the
    // pickable now within reach.
    for (int i = 0; i < 3; ++i) bot.OnPickableSpawned(&Item("Heal-out" + std::to_string(i), {0, 0, 10.0f + i}));
    EXPECT_FALSE(brain.GoingForPickable());
    ASSERT_EQ(bot.ReachablePickables().size(), 3u);
    SetRadius(zone, 9);
    brain.ChoosePickable();
    EXPECT_TRUE(bot.ReachablePickables().empty());
    ASSERT_TRUE(brain.GoingForPickable());
    EXPECT_EQ(brain.TargetPickable(), &far);
    EXPECT_EQ(bot.MovePointDestination(), glm::vec3(5, 0, 5)) << "not scattered";

    // Taken by someone: the bot lets it go and chooses again (nothing left).
    taken.insert("Gem-far");
    bot.OnPickableTaken(&far, nullptr);
    EXPECT_FALSE(brain.GoingForPickable());
    EXPECT_EQ(brain.TargetPickable(), nullptr);

    // A heal is wanted only at or below half health.
    Engine::Component& heal = Item("Heal-1", {3, 0, 0});
    bot.OnPickableSpawned(&heal);
    EXPECT_FALSE(brain.GoingForPickable());
    bot.ForgetPickable(&heal);
    bot.Entity()->SetCurrentHealth(50);
    Engine::Component& heal2 = Item("Heal-2", {3, 0, 0});
    bot.OnPickableSpawned(&heal2);
    EXPECT_TRUE(brain.GoingForPickable());
    EXPECT_EQ(brain.TargetPickable(), &heal2);
}

TEST_F(BattleRoyaleBotTest, AnUnansweredBotTakesAFreePointAfterTenSecondsAtItsTeamSlotAndAsksToBeCreated) {
    BattleRoyaleBotAIController& a = Spawn("bot1", 2, {7, 0, 7});
    BattleRoyaleBotAIController& b = Spawn("bot2", 2, {7, 0, 7});
    Engine::World::Scope s(W());
    EXPECT_TRUE(created.empty());
    Seconds(9.5f);
    EXPECT_TRUE(created.empty()) << "still waiting for its spawn point";
    Seconds(1);
    ASSERT_EQ(created.size(), 2u);
    EXPECT_EQ(created[0].user, "u1");
    EXPECT_EQ(created[0].bot, "bot1");
    EXPECT_EQ(created[0].team, 2);
    EXPECT_EQ(created[1].bot, "bot2");
    EXPECT_TRUE(hub.World(0).HasLineContaining("no spawn point for bot1 after 10 s"));
    // No point anywhere: the map's origin, one slot each side of it (the earlier view first).
    const glm::vec3 pa = a.Entity()->transform()->position(), pb = b.Entity()->transform()->position();
    EXPECT_NEAR(std::fabs(pa.x), 1.5f, 1e-3f);
    EXPECT_NEAR(pa.x, -pb.x, 1e-3f);
    EXPECT_NEAR(pa.z, 0.0f, 1e-3f);
}

TEST_F(BattleRoyaleBotTest, InADuoTheLaterBotFollowsAndAHurtTeammateDrawsTheBotIntoTheFight) {
    BattleRoyaleBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    BattleRoyaleBotAIController& mate = Spawn("bot3", 2, {2, 0, 0});
    BattleRoyaleBotAIController& enemy = Spawn("bot2", 3, {30, 0, 0});
    auto mode = Testing::BindFake<IMatchModeState>(W(), std::make_shared<Testing::ModeStateFrom>());
    mode->teamMatch = true;
    mode->teams = std::map<int32_t, std::vector<std::string>>{{2, {"bot1", "bot3"}}, {3, {"bot2"}}};
    StartMatch();
    Engine::World::Scope s(W());
    BattleRoyaleBotBrain& brain = Brain(bot);
    ASSERT_TRUE(brain.HasTeammate());
    EXPECT_EQ(brain.Teammate(), mate.Entity());
    EXPECT_FALSE(brain.IsFollower()) << "the earlier bot leads";
    EXPECT_TRUE(Brain(mate).IsFollower());
    EXPECT_EQ(Brain(mate).Teammate(), bot.Entity());

    mate.Entity()->DamageTaken.Raise(10, enemy.Entity());
    EXPECT_EQ(bot.SecondaryTarget(), enemy.Entity());
    EXPECT_EQ(brain.PendingState(), BrState::Skirmish);
    // Within the reaction time (the skirmish may give up at once on an enemy out of reach).
    EXPECT_TRUE(hub.StepUntil([&] { return brain.CurrentState() == BrState::Skirmish; }, 42));

    mate.Entity()->Kill();
    EXPECT_TRUE(brain.TeammateDead());
}

// The mode's own team table and team flag, with nothing faked: two bots spawned into one team
// find each other at the match start, the lone bot of the other team finds nobody.
TEST_F(BattleRoyaleBotTest, InADuoTheModesTeamTableGivesEachBotOfATeamTheOther) {
    {
        Engine::World::Scope s(W());
        auto* go = W().CreateGameObject("GameMode");
        go->AddComponent<Realtime::RealtimeView>()->SetViewID(2);
        go->AddComponent<Quillory::Modes::BattleRoyaleGameModeController>()->SubscribePlayerEvents();
    }
    BattleRoyaleBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    BattleRoyaleBotAIController& mate = Spawn("bot3", 2, {2, 0, 0});
    BattleRoyaleBotAIController& lone = Spawn("bot2", 3, {30, 0, 0});
    StartMatch();
    Engine::World::Scope s(W());
    ASSERT_TRUE(Engine::Services::Of(W()).Get<IMatchModeState>().IsTeamMatch());
    ASSERT_TRUE(Brain(bot).HasTeammate());
    EXPECT_EQ(Brain(bot).Teammate(), mate.Entity());
    EXPECT_EQ(Brain(mate).Teammate(), bot.Entity());
    EXPECT_TRUE(Brain(mate).IsFollower());
    EXPECT_FALSE(Brain(lone).HasTeammate());
}

TEST_F(BattleRoyaleBotTest, ATrapHurtBotRunsForTheCentreAtOnceAndAProtectedAttackerSendsItIntoRetreat) {
    BattleRoyaleBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    BattleRoyaleBotAIController& trap = Spawn("trap", 4, {3, 0, 0});
    BattleRoyaleBotAIController& shielded = Spawn("bot2", 3, {-3, 0, 0});
    Zone({0, 0, 20}, 60);
    StartMatch();
    hub.Step(1);
    Engine::World::Scope s(W());
    BattleRoyaleBotBrain& brain = Brain(bot);
    Testing::BindFake<ISceneTraps>(W(), std::make_shared<Testing::SceneTrapsFrom>())->isSceneTrap =
        [&](CombatConstructionSystem::IDamageDealer* d) { return d == trap.Entity(); };
    bot.Entity()->DamageTaken.Raise(5, trap.Entity());
    EXPECT_TRUE(brain.TrapHurtRun());
    EXPECT_EQ(bot.State(), CState::Walking) << "at once";
    const glm::vec3 d = bot.MovePointDestination();
    EXPECT_LE(glm::length(glm::vec2(d.x, d.z - 20)), 3.0f + 1e-3f);

    // (The controller heard of the attacker first and may have decided already: let that settle.)
    Seconds(0.7f);
    shielded.Entity()->SetImmortal(true);
    brain.OnDamageTaken(5, shielded.Entity());
    EXPECT_EQ(brain.PendingState(), BrState::Retreat);
    EXPECT_EQ(brain.RetreatFrom(), shielded.Entity());
}

TEST_F(BattleRoyaleBotTest, APickableTheZoneLeavesBehindIsDroppedOnTheWay) {
    BattleRoyaleBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    BattleRoyaleZone& zone = Zone({0, 0, 0}, 40);
    StartMatch();
    hub.Step(1);
    Engine::World::Scope s(W());
    BattleRoyaleBotBrain& brain = Brain(bot);
    Engine::Component& gem = Item("Gem-1", {0, 0, 12});
    bot.OnPickableSpawned(&gem);
    ASSERT_EQ(brain.TargetPickable(), &gem);
    hub.Step(2);
    EXPECT_TRUE(brain.GoingForPickable()) << "still on its way";
    SetRadius(zone, 10);
    hub.Step(1);
    EXPECT_FALSE(brain.GoingForPickable());
    EXPECT_TRUE(bot.ReachablePickables().empty());
}

TEST_F(BattleRoyaleBotTest, MobSpawnPointsRankNearerFirstAndEqualOnesCompareEqual) {
    BattleRoyaleBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    Engine::World::Scope s(W());
    BattleRoyaleBotBrain& brain = Brain(bot);
    Engine::Component& near = Item("Near", {3, 0, 0});
    Engine::Component& far = Item("Far", {9, 0, 0});
    Engine::Component& twin = Item("Twin", {-3, 0, 0});
    // A battle-royale bot fights any mob type, so a living mob does not lower a point.
    Testing::BindFake<IMobThreats>(W(), std::make_shared<Testing::MobThreatsFrom>())->livingMobAt =
        [&](Engine::Component* p) { return p == &near ? 2 : IMobThreats::kNotAMob; };
    EXPECT_LT(brain.CompareMobSpawnPoints(&near, &far), 0);
    EXPECT_GT(brain.CompareMobSpawnPoints(&far, &near), 0);
    EXPECT_EQ(brain.CompareMobSpawnPoints(&near, &twin), 0);
}

// The zone as the brain reads it: the centre the current stage moves to, outside only past the
// zone's margin, and past the first stage whenever the stages are not running.
TEST_F(BattleRoyaleBotTest, TheBrainReadsTheStageCentreTheFarOutsideMarginAndTheFirstStage) {
    BattleRoyaleBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    BattleRoyaleZone& zone = Zone({0, 0, 0}, 10);
    {
        Engine::World::Scope s(W());
        auto* point = W().CreateGameObject("StagePoint");
        point->transform()->SetPosition({30, 0, 5});
        ZoneScenario scenario;
        scenario.firstZoneSize = 20;
        scenario.zoneStages = {ZoneStage{0.1f, point->transform(), 10, 60, 5}};
        zone.zoneScenarios = {scenario};
        zone.SelectScenario(0);
    }
    Engine::World::Scope s(W());
    BattleRoyaleBotBrain& brain = Brain(bot);
    auto& answers = Engine::Services::Of(W()).Get<IMatchZone>();
    EXPECT_EQ(brain.ZoneCentre(), glm::vec3(30, 0, 5));
    // 10.2 units out is outside the radius of 10 but within the margin (10.2² - 8 < 10²).
    EXPECT_TRUE(zone.IsOutside({10.2f, 0, 0}));
    EXPECT_FALSE(brain.IsFarOutside({10.2f, 0, 0}));
    EXPECT_TRUE(brain.IsFarOutside({11, 0, 0}));
    EXPECT_TRUE(answers.ZonePastFirstStage()) << "before the stages run";
    zone.StartZone();
    hub.Step(2);
    EXPECT_FALSE(answers.ZonePastFirstStage()) << "moving through the first stage";
    zone.Stop();
    EXPECT_TRUE(answers.ZonePastFirstStage()) << "stopped";
}

// A mob threat is dodged by its attack type: nothing against one that cannot attack, straight back
// from a melee mob, sideways as from a player from a shooter. A spawn point answers the type of
// the mob the registry keeps on it, and nothing once that mob is gone; a mob's death reaches the bot.
TEST_F(BattleRoyaleBotTest, AMobIsDodgedByItsAttackTypeAndASpawnPointAnswersItsLivingMob) {
    Floor();
    BattleRoyaleBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    StartMatch();
    hub.Step(1);
    Engine::World::Scope s(W());
    BattleRoyaleBotBrain& brain = Brain(bot);
    auto* mob = W().CreateGameObject("Mob")->AddComponent<Quillory::Mobs::MobBaseController>();
    mob->transform()->SetPosition({-4, 0, 0});
    struct Case {
        Quillory::Mobs::MobAttackType type;
        bool dodges;
        bool sideways;
    };
    for (const Case c : {Case{Quillory::Mobs::MobAttackType::NoAttack, false, false},
                         Case{Quillory::Mobs::MobAttackType::Meele, true, false},
                         Case{Quillory::Mobs::MobAttackType::SingleShoot, true, true}}) {
        mob->mobType = c.type;
        glm::vec3 point(0.0f);
        float duration = 0.0f;
        const int type = static_cast<int>(c.type);
        ASSERT_EQ(brain.Dodge(mob, false, point, duration), c.dodges) << "type " << type;
        if (!c.dodges) continue;
        if (c.sideways) {
            EXPECT_NEAR(point.x, 0.0f, 1e-3f) << "type " << type;
            EXPECT_GT(std::fabs(point.z), 0.5f) << "type " << type;
        } else {
            EXPECT_GT(point.x, 0.5f) << "away from the mob, type " << type;
            EXPECT_NEAR(point.z, 0.0f, 1e-3f) << "type " << type;
        }
    }

    auto& threats = Engine::Services::Of(W()).Get<IMobThreats>();
    Engine::Component& spawn = Item("MobSpawn", {-4, 0, 0});
    auto* targets = InGameTargets::Of(W());
    ASSERT_NE(targets, nullptr);
    EXPECT_EQ(threats.LivingMobAttackTypeAt(&spawn), IMobThreats::kNotAMob);
    mob->mobType = Quillory::Mobs::MobAttackType::Bomber;
    targets->RegisterMob(*mob, spawn.gameObject(), -1);
    EXPECT_EQ(threats.LivingMobAttackTypeAt(&spawn), 4);
    targets->UnregisterMob(*mob, spawn.gameObject(), -1);
    EXPECT_EQ(threats.LivingMobAttackTypeAt(&spawn), IMobThreats::kNotAMob);

    // Gone from the registry, the mob still counts as a mob, and its death in reach reaches the bot.
    EXPECT_TRUE(threats.IsMob(mob));
    EXPECT_FALSE(threats.IsMob(bot.Entity()));
    // The bot hears of the point the mob stood on, and forgets that point.
    auto* point = W().CreateGameObject("MobPoint")->AddComponent<Quillory::Mobs::SpawnPointMob>();
    point->transform()->SetPosition({-4, 0, 0});
    mob->Setup({-4, 0, 0}, point, true);
    std::vector<Engine::Component*> cleared;
    bot.MobSpawnPointCleared.Add([&](Engine::Component* p) { cleared.push_back(p); }).Detach();
    Quillory::Mobs::MobBaseController::S(W()).MobDied.Raise({-4, 0, 0}, nullptr, false, mob);
    EXPECT_EQ(cleared, std::vector<Engine::Component*>{point});
}

TEST_F(BattleRoyaleBotTest, ABrainDroppedWhileASwitchWaitsTakesTheWaitingSwitchWithIt) {
    BattleRoyaleBotAIController& bot = Spawn("bot1", 2, {0, 0, 0});
    Engine::World::Scope s(W());
    auto dropped = std::make_unique<BattleRoyaleBotBrain>(bot);
    dropped->SetState(BrState::Retreat);
    ASSERT_TRUE(dropped->IsSwitching());
    dropped.reset();
    // The reaction time runs out on the controller with no brain left to switch.
    Seconds(1);
    EXPECT_EQ(Brain(bot).CurrentState(), BrState::Exploring) << "the bot's own brain is untouched";
}
