/*
 * Checks the groundwork that bots in a match stand on: their tuning, the registry of enemies,
 * dynamic obstacles, and the shipped character and skin data. Tests on the fixture join one client
 * to a room, spawn bots as room objects through SpawnBot, then open a World::Scope and query the
 * components directly. Time moves on through hub.Step, so a change that needs an update is
 * followed by steps before it is checked. Functions in defaults and links replace the surrounding
 * program, and those that shape a bot's registry are set before the bots spawn. The content tests
 * join no room and read the shipped data, partly through the bots manager's links.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "HubMatchClients.h"
#include "MatchClients.h"
#include "bots/ActiveBotDynamicObstacle.h"
#include "bots/BaseBotAIController.h"
#include "bots/BattleRoyaleBotParameters.h"
#include "bots/BasePlayAgainsAbilityLogic.h"
#include "bots/BotMoveToPoint.h"
#include "bots/BotPropsNavigationController.h"
#include "bots/BotsCharactersForBattles.h"
#include "bots/BotsRegistry.h"
#include "bots/InGameBotsManager.h"
#include "bots/PassiveBotDynamicObstacle.h"
#include "match/player/configurator/PlayerConfigurator.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "progress/config/CharactersInfoStorage.h"
#include "support/TestHub.h"

using namespace Quillory::Match;
using namespace BotAI;

namespace {

// One client, the room owner, whose bots are created as the running program creates them.
class BotFoundationsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        hub.AttachPlugin();
        Testing::HubMatchClients::Add(hub, 1, [this](size_t, Engine::World&) {
            Testing::MatchClients::UseStats(Testing::MatchClients::DuelStats());
            // These lambdas read the fixture's mode at each call instead of holding a copy, so the
            // player configurator and the bot controllers follow the same value.
            PlayerConfigurator::S().defaults.currentMode = [this] { return mode; };
            BaseBotAIController::S().defaults.currentMode = [this] { return mode; };
            BaseBotAIController::S().defaults.isNewbie = [] { return false; };
        });
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // client that did not join.
        ASSERT_TRUE(Testing::HubMatchClients::Join(hub, 0, "foundations", 1, "u1"));
    }
    Engine::World& World() { return hub.World(0).world(); }
    // Creates the bot as a room object, steps the hub until it exists, then finds it again by id,
    // because the creating call is not used as the source of the entity. The team decides whom the
    // bot's registry counts as an enemy: the tests rely on equal numbers meaning teammates.
    BaseBotAIController& SpawnBot(const std::string& id, int32_t team) {
        {
            Engine::World::Scope s(World());
            // The list is positional. The skin test further down reads the character at index 4
            // and the skin at index 5, so "Bomber" is the character here; id and team sit at 1 and
            // 2.
            hub.Client(0).InstantiateRoomObject(
                "Player", glm::vec3(0), glm::quat(1, 0, 0, 0),
                {true, id, team, std::string("Botty"), std::string("Bomber"), std::string("")});
        }
        hub.Step(4);
        PlayerBaseEntity* bot = Testing::HubMatchClients::Player(hub, 0, id);
        EXPECT_NE(bot, nullptr);
        return *bot->GetComponent<BaseBotAIController>();
    }

    // Declared before hub, so it is destroyed after it: the lambdas stored in SetUp read this
    // member through the fixture, and the hub's worlds are gone before it is.
    GameMode mode = GameMode::BattleRoyaleTraining;
    Testing::TestHub hub;
};

}  // namespace

TEST_F(BotFoundationsTest, ABotReadsTheShippedTuningAndGetsItsMovePointAndRegistry) {
    BaseBotAIController& bot = SpawnBot("bot1", 2);
    Engine::World::Scope s(World());
    // The cast yields null unless the controller picked the battle-royale parameters, which ties
    // this check to the fixture's BattleRoyaleTraining mode.
    auto* parameters = dynamic_cast<BattleRoyaleBotParameters*>(bot.Parameters());
    ASSERT_NE(parameters, nullptr);
    EXPECT_EQ(parameters->Level(), 2);
    ASSERT_NE(parameters->ModeLevelSettings(), nullptr);
    // The shipped asset's level 2 differs from the class defaults.
    EXPECT_GT(parameters->LevelSettings().joinFight, 0);
    EXPECT_GT(parameters->ModeLevelSettings()->maxSqrDistanceToReactZone, 0.0f);
    EXPECT_FLOAT_EQ(parameters->CommonSettings().maxSqrDistanceToDodjeOnPreshoot, 130);

    BotMoveToPoint* point = bot.MovePoint();
    ASSERT_NE(point, nullptr);
    ASSERT_NE(point->pointToMoveTransform.Get(), nullptr);
    EXPECT_EQ(point->pointToMoveTransform->parent(), nullptr) << "the pointer is detached from its marker";
    EXPECT_EQ(point->AngleSectors.size(), 6u);
    EXPECT_TRUE(point->IsFollowing());
    ASSERT_NE(bot.Registry(), nullptr);
    EXPECT_EQ(bot.Registry()->Controller(), &bot);
    // Checked last, so it covers loading messages logged by the spawn as well as by the queries
    // above.
    EXPECT_FALSE(hub.World(0).HasLineContaining("can't load"));
}

TEST_F(BotFoundationsTest, TheRegistryKeepsOnlyLivingEnemies) {
    // bot1 spawns first, so its registry has to pick up both later arrivals while it is already
    // running.
    BaseBotAIController& bot = SpawnBot("bot1", 2);
    SpawnBot("bot2", 3);
    SpawnBot("mate", 2);
    Engine::World::Scope s(World());
    BotsRegistry& registry = *bot.Registry();
    // Rebuilds the list from the registry on each call, so the same lambda serves before and after
    // the enemy leaves. Comparing whole vectors also catches an extra entry.
    auto ids = [&registry] {
        std::vector<std::string> out;
        for (const auto& [id, enemy] : registry.Enemies()) out.push_back(id);
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<std::string>{"bot2"})) << "the teammate that spawned later is not an enemy";
    registry.SetAbilityActive("bot2", true);
    // Marking an id that is not among the enemies has no effect: the teammate still reads as
    // inactive below.
    registry.SetAbilityActive("mate", true);
    EXPECT_TRUE(registry.IsAbilityActive("bot2"));
    EXPECT_FALSE(registry.IsAbilityActive("mate"));
    // The enemy's entity goes: its entry goes with it.
    World().Destroy(Testing::HubMatchClients::Player(hub, 0, "bot2")->gameObject());
    // The registry is read after a step, which gives the destruction time to reach it. The ability
    // flag set earlier must go too, since a lookup of a departed id answers false.
    hub.Step(1);
    EXPECT_TRUE(ids().empty());
    EXPECT_FALSE(registry.IsAbilityActive("bot2"));
    EXPECT_FALSE(registry.AnyEnemyVisible());
}

// The props, mob point and replaced defaults are all in place before the first spawn, because a
// bot's registry gathers them as the bot comes up.
TEST_F(BotFoundationsTest, TheRegistryFindsMobPointsPropsGroupsAndSharesOneLogicPerAbility) {
    Engine::Component* mobPoint = nullptr;
    int logicsMade = 0;
    {
        Engine::World::Scope s(World());
        auto* props = World().CreateGameObject("Props")->AddComponent<BotPropsNavigationController>();
        BotPropsNavigationController::PropsGroupPositions group;
        group.groupCenterPoint = {1, 0, 1};
        group.propsCenterPositions.push_back({{2, 0, 2}, {}});
        group.propsCenterPositions.push_back({{3, 0, 3}, {}});
        props->listPropsGroupPositions.push_back(group);
        mobPoint = World().CreateGameObject("MobPoint")->transform();
        // mobPoint is captured by value, so it has to be assigned before this line; captured
        // earlier, the lambda would keep returning the initial null.
        BotsRegistry::S().defaults.mobSpawnPoints = [mobPoint] { return std::vector<Engine::Component*>{mobPoint}; };
        // Gives each player the same two names, so the test can tell which entry the registry uses
        // and whether enemies with equal abilities share a logic.
        BotsRegistry::S().defaults.abilityNames = [](PlayerBaseEntity&) {
            return std::vector<std::string>{"Filler", "ConeShoot"};
        };
        BotsRegistry::S().defaults.playAgainstLogicFor = [&logicsMade](const std::string&, const std::string&) {
            ++logicsMade;
            return std::make_shared<BasePlayAgainsAbilityLogic>();
        };
    }
    SpawnBot("enemy1", 3);
    SpawnBot("enemy2", 4);
    // enemy1 and enemy2 have met each other by now, so each of their registries has asked for its
    // logic already. Counting from here leaves what bot1's arrival adds: one for its own registry
    // and none for the other two.
    const int before = logicsMade;
    BaseBotAIController& bot = SpawnBot("bot1", 2);
    Engine::World::Scope s(World());
    BotsRegistry& registry = *bot.Registry();
    EXPECT_EQ(registry.Enemies().size(), 2u);
    ASSERT_NE(registry.PlayAgainstLogic("ConeShoot"), nullptr);
    // bot1's registry meets two enemies with one ability; the others already hold that logic.
    EXPECT_EQ(logicsMade - before, 1) << "two enemies with one ability share one logic";
    EXPECT_EQ(registry.PlayAgainstLogic("Filler"), nullptr) << "only the last ability name counts";
    ASSERT_EQ(registry.PropsGroups().size(), 1u);
    EXPECT_EQ(registry.PropsGroups()[0].center->position, glm::vec3(1, 0, 1));
    EXPECT_TRUE(registry.PropsGroups()[0].center->available);
    ASSERT_EQ(registry.PropsGroups()[0].subGroups.size(), 2u);
    EXPECT_EQ(registry.PropsGroups()[0].subGroups[1].center->position, glm::vec3(3, 0, 3));
    ASSERT_EQ(registry.MobSpawnPoints().size(), 1u);
    registry.RemoveMobSpawnPoint(mobPoint);
    EXPECT_TRUE(registry.MobSpawnPoints().empty());
    // The counterpart of AMapWithoutPropsGroupsIsLogged: with one group present, the message about
    // missing groups must stay out of the log.
    EXPECT_FALSE(hub.World(0).HasLineContaining("нет груп пропсов"));
}

TEST_F(BotFoundationsTest, AMapWithoutPropsGroupsIsLogged) {
    // Nothing here adds a BotPropsNavigationController, so the registry comes up with an empty
    // group list and reports it, while the bot still spawns.
    BaseBotAIController& bot = SpawnBot("bot1", 2);
    Engine::World::Scope s(World());
    EXPECT_TRUE(bot.Registry()->PropsGroups().empty());
    EXPECT_TRUE(hub.World(0).HasLine("Для ботов нет груп пропсов!"));
}

TEST_F(BotFoundationsTest, DynamicObstaclesTrackTheBotsInsideAndCarveWhenTheyMay) {
    BaseBotAIController& bot = SpawnBot("bot1", 2);
    BaseBotAIController& other = SpawnBot("bot2", 3);
    Testing::HubMatchClients::StartMatchController(World());
    hub.Step(6);
    PlayerBaseEntity* human = Testing::HubMatchClients::Player(hub, 0, "u1");
    ASSERT_NE(human, nullptr);
    Engine::World::Scope s(World());
    PlayerBaseEntity* botEntity = bot.Entity();
    auto* go = World().CreateGameObject("Trap");
    auto* active = go->AddComponent<ActiveBotDynamicObstacle>();
    // The obstacle link is assigned by hand because the object is built in code; carving is what
    // the checks below observe through it.
    active->navMeshObstacle = go->AddComponent<Engine::AI::NavMeshObstacle>();

    EXPECT_FALSE(active->OnBotEnter(human)) << "a human player changes nothing";
    EXPECT_TRUE(active->IsEmpty());
    // The return value says whether the set of bots inside changed: true for a first entry, false
    // for a repeat or for a human. OnBotExit answers in the same way below.
    EXPECT_TRUE(active->OnBotEnter(botEntity));
    EXPECT_FALSE(active->OnBotEnter(botEntity)) << "counted once";
    EXPECT_TRUE(active->OnBotEnter(other.Entity()));
    EXPECT_TRUE(bot.InsideBotObstacle());
    active->SetActive(true);
    hub.Step(3);
    EXPECT_FALSE(active->Carving()) << "bots stand in it";
    EXPECT_TRUE(active->OnBotExit(botEntity));
    EXPECT_FALSE(active->OnBotExit(botEntity));
    EXPECT_FALSE(bot.InsideBotObstacle());
    // One of the two bots has left, but the other is still inside, so further steps must not start
    // the carving.
    hub.Step(2);
    EXPECT_FALSE(active->Carving());
    active->SetActive(false);
    EXPECT_FALSE(other.InsideBotObstacle()) << "deactivation releases every bot at once";
    EXPECT_TRUE(active->BotsInside().empty());
    EXPECT_TRUE(active->IsEmpty());
    // An entry made while the obstacle is inactive still counts: after activation this bot holds
    // the carving back until it exits.
    active->OnBotEnter(botEntity);
    active->SetActive(true);
    hub.Step(2);
    EXPECT_FALSE(active->Carving());
    active->OnBotExit(botEntity);
    hub.Step(2);
    EXPECT_TRUE(active->Carving()) << "carves once the last bot has left";
    active->SetActive(false);
    // Deactivation ends the carving at once, with no step in between.
    EXPECT_FALSE(active->Carving());

    // The passive kind works the other way round: a bot's entry starts the carving, and time ends
    // it.
    auto* passiveGo = World().CreateGameObject("Spikes");
    auto* passive = passiveGo->AddComponent<PassiveBotDynamicObstacle>();
    passive->navMeshObstacle = passiveGo->AddComponent<Engine::AI::NavMeshObstacle>();
    passive->OnBotEnter(botEntity);
    EXPECT_FALSE(passive->Carving()) << "an inactive trap does not carve";
    // The bot leaves again so that its entry after activation is a new one; activation alone, with
    // nobody entering, must not carve.
    passive->OnBotExit(botEntity);
    passive->SetActive(true);
    hub.Step(1);
    EXPECT_FALSE(passive->Carving());
    passive->OnBotEnter(botEntity);
    EXPECT_TRUE(passive->Carving());
    // 288 steps for 4.8 s means 60 steps a second. The 24 steps after it bring the total to 312,
    // or 5.2 s, so the two checks lie on either side of five seconds. The bot stays inside
    // throughout, so the carving ends by time and not by an exit.
    hub.Step(288);  // 4.8 s
    EXPECT_TRUE(passive->Carving());
    hub.Step(24);
    EXPECT_FALSE(passive->Carving()) << "five seconds after the entry";

    auto* reverseGo = World().CreateGameObject("Door");
    auto* reversed = reverseGo->AddComponent<PassiveBotDynamicObstacle>();
    // Set before the first step, so the obstacle already carves at the check below, although
    // SetActive has not been called on it.
    reversed->reverse = true;
    reversed->navMeshObstacle = reverseGo->AddComponent<Engine::AI::NavMeshObstacle>();
    hub.Step(1);
    EXPECT_TRUE(reversed->Carving()) << "a reversed obstacle carves from the start";
    reversed->SetActive(true);
    reversed->OnBotEnter(botEntity);
    reversed->OnBotEnter(other.Entity());
    EXPECT_FALSE(reversed->Carving());
    // Two bots entered, so the first exit leaves one inside and the carving stays off; the second
    // exit restores it without a step.
    reversed->OnBotExit(botEntity);
    EXPECT_FALSE(reversed->Carving());
    reversed->OnBotExit(other.Entity());
    EXPECT_TRUE(reversed->Carving()) << "carves again when the last bot leaves";
}

// Uses the hub without joining a room or spawning bots: a world alone is enough to load the
// shipped data. Each name in a band must be a key in the characters storage, and a failure prints
// the name that is not.
TEST(BotContentTest, TheShippedBandsNameKnownCharacters) {
    Testing::TestHub hub;
    Testing::HubMatchClients::Add(hub, 1);
    Engine::World::Scope s(hub.World(0).world());
    const auto& bands = BotsCharactersForBattles::Instance();
    ASSERT_FALSE(bands.charactersByBattles.empty());
    auto storage = Quillory::CharactersInfoStorage::Instance();
    ASSERT_NE(storage, nullptr);
    for (const auto& band : bands.charactersByBattles) {
        EXPECT_FALSE(band.characters.empty());
        for (const auto& c : band.characters) EXPECT_TRUE(storage->charactersInfo.contains(c)) << c;
    }
    // The bots manager reads the bands through the composition root: a veteran gets none.
    InGameBotsManager& manager = InGameBotsManager::EnsureInstance();
    ASSERT_TRUE(manager.links.charactersFor);
    // The two arguments are opposite ends of the battle count: 0 falls in a shipped band, while
    // 1000 lies beyond them and gives an empty list.
    EXPECT_FALSE(manager.links.charactersFor(0).empty());
    EXPECT_TRUE(manager.links.charactersFor(1000).empty());
    ASSERT_TRUE(manager.links.enabledCharacters);
    for (const auto& c : manager.links.enabledCharacters()) EXPECT_NE(c, "Vadive");
    BotAISettings& settings = BotAISettings::Instance();
    EXPECT_GE(settings.brFieldsAiLevelChances.size(), 2u);
    // Read after Instance() has been called, so a message naming BotAISettings during its loading
    // would show up here.
    EXPECT_FALSE(hub.World(0).HasLineContaining("BotAISettings"));
}

// A new player's battle-royale bots may wear the characters' alternative skins: the shipped first
// band gives a skin share and chance, and every character it names has skins in the skins data.
// Nine bots drawn through the composition root's links get at most the share, and at least one
// over a few spawns.
TEST(BotContentTest, TheShippedFirstBandDressesSomeOfANewPlayersBotsInTheirCharactersSkins) {
    Testing::TestHub hub;
    Testing::HubMatchClients::Add(hub, 1);
    Engine::World::Scope s(hub.World(0).world());
    InGameBotsManager& manager = InGameBotsManager::EnsureInstance();
    ASSERT_TRUE(manager.links.skinChanceFor && manager.links.skinsOf && manager.links.charactersFor);
    int32_t percent = 0;
    // The call returns the chance and writes the share into percent, which starts at 0 so that the
    // check below proves it was written. The cap in the loop uses it again.
    const int32_t chance = manager.links.skinChanceFor(0, percent);
    EXPECT_GT(chance, 0);
    EXPECT_GT(percent, 0);
    for (const auto& c : manager.links.charactersFor(0)) EXPECT_GE(manager.links.skinsOf(c).size(), 2u) << c;
    // Only the room object's creation is caught: the draws are the manager's own.
    std::vector<std::pair<std::string, std::string>> bots;
    manager.links.instantiateRoomObject = [&](const std::string&, Realtime::RealtimeList data) {
        bots.emplace_back(data.at(4).AsString(), data.at(5).AsString());
    };
    // Fixes the battle count at 0, so the spawns draw from the same band that was queried with 0
    // above.
    manager.links.battlesCount = [] { return 0; };
    size_t skinned = 0;
    for (int round = 0; round < 4; ++round) {
        // The cap holds for one spawn of nine, so the catch is emptied each round; skinned alone
        // adds up across rounds.
        bots.clear();
        // The parentheses matter: they build nine elements of value 1, whereas braces would build
        // the two elements 9 and 1.
        manager.SpawnBots(9, std::vector<int32_t>(9, 1));
        ASSERT_EQ(bots.size(), 9u);
        size_t here = 0;
        for (const auto& [character, skin] : bots) {
            if (skin.empty()) continue;
            ++here;
            const auto skins = manager.links.skinsOf(character);
            EXPECT_NE(std::find(skins.begin(), skins.end(), skin), skins.end()) << skin << " is not a skin of " << character;
        }
        // Integer division rounds down, and max lifts the result to at least one. A share of 30
        // gives 270 / 100 = 2 bots, and a share of 10 gives 90 / 100 = 0, raised to 1.
        EXPECT_LE(here, static_cast<size_t>(std::max(1, percent * 9 / 100)));
        skinned += here;
    }
    // The draws are random, so a round without any skin is allowed; just the total over the 36
    // bots has to be above zero.
    EXPECT_GT(skinned, 0u);
}

// Each enemy's sight is its own through departures: an enemy near the bot is seen, one far off is
// not, and when the first of them goes, the others keep theirs.
TEST_F(BotFoundationsTest, TheRegistrySightFollowsEachEnemyThroughDepartures) {
    BaseBotAIController& bot = SpawnBot("bot1", 2);
    SpawnBot("gone", 3);
    SpawnBot("far", 4);
    SpawnBot("near", 5);
    Engine::World::Scope s(World());
    // Sets the position directly, and the sight checks follow without a step, so visibility has to
    // reflect the new positions as soon as it is read.
    const auto place = [this](const char* id, glm::vec3 at) {
        Testing::HubMatchClients::Player(hub, 0, id)->transform()->SetPosition(at);
    };
    place("bot1", {0, 0, 0});
    place("gone", {1, 0, 1});
    place("far", {60, 0, 0});
    place("near", {1, 0, 2});
    BotsRegistry& registry = *bot.Registry();
    // Pairs each id with its visibility in the registry's own order. The expected lists follow the
    // order of spawning, not the alphabet: gone, far, near.
    const auto sight = [&registry] {
        std::vector<std::pair<std::string, bool>> out;
        for (const auto& [id, enemy] : registry.Enemies()) out.emplace_back(id, enemy.record.Visible);
        return out;
    };
    using Sight = std::vector<std::pair<std::string, bool>>;
    // From the bot at the origin, gone is about 1.4 units away, near about 2.2 and far 60.
    ASSERT_EQ(sight(), (Sight{{"gone", true}, {"far", false}, {"near", true}}));
    // Removing the first entry moves far from second to first place. Sight tied to the position in
    // the list would hand it the true that belonged to gone.
    World().Destroy(Testing::HubMatchClients::Player(hub, 0, "gone")->gameObject());
    hub.Step(1);
    // Placed again after the step, so the next check rests on known distances even if the bots
    // moved during it.
    place("bot1", {0, 0, 0});
    place("far", {60, 0, 0});
    place("near", {1, 0, 2});
    EXPECT_EQ(sight(), (Sight{{"far", false}, {"near", true}}));
    // The two swap roles against their names: near goes 40 units off and far comes within 1, so
    // both flags must flip while the order of the entries stays.
    place("near", {40, 0, 0});
    place("far", {0, 0, 1});
    EXPECT_EQ(sight(), (Sight{{"far", true}, {"near", false}}));
}
