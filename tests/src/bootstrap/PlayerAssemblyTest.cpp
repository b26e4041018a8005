/*
 * Spawns the networked "Player" object and checks what its configurator makes of it. The same
 * spawn yields different parts depending on whether a client owns the object and whether the spawn
 * data describes a bot, so most tests spawn on client 0, step, and compare both clients. The
 * fixture's hooks record when and with what they were called, which reveals the order of assembly
 * as well as its result. Unusable input is covered too: odd character names fall back to a
 * default, and malformed bot data ends the assembly.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "MatchClients.h"
#include "bootstrap/Bootstrap.h"
#include "match/player/camera/PlayerCameraController.h"
#include "match/player/configurator/PlayerConfigurator.h"
#include "match/player/control/MyLocalPlayerEntity.h"
#include "match/player/control/PlayerController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/network/PlayerNetworkEntity.h"
#include "match/player/targeting/PlayerTargetFindController.h"
#include "match/player/weapons/AmmoController.h"
#include "match/room/RealtimePlayerProperties.h"
#include "match/scene/GameController.h"
#include "matchbase/InGameTargets.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"
#include "support/TestWorld.h"

using namespace Quillory::Match;

namespace {

// Two clients started by the composition root on the realtime service; the "Player" template
// assembles itself.
class PlayerAssemblyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(match.Ready());
        match.Add(2, [this](size_t i, Engine::World&) {
            auto& d = PlayerConfigurator::S().defaults;
            // The mode is read through the fixture on each call, so a test can still change it
            // after SetUp, as the bot test does before it joins.
            d.currentMode = [this] { return mode; };
            // Notes whether the entity was still uninitialised when the link was called. The array
            // starts as false, so true proves both that the call took place and that it came early
            // enough. This recording link does not inform the match controller.
            d.setLocalPlayer = [this, i](PlayerBaseEntity& e) { localSetBeforeInit[i] = !e.IsInitialized(); };
            // Left empty unless the link is called, so a missing call cannot be mistaken for one
            // of the kinds.
            d.addBotController = [this, i](BotControllerKind k, PlayerBaseEntity&) { botKind[i] = k; };
        });
    }
    // A failed ASSERT in here leaves only this helper. The calling test carries on and meets the
    // problem at its own checks.
    void Join(size_t i, int32_t team, const std::string& user, const std::string& character) {
        ASSERT_TRUE(match.Join(i, "assembly", team, user, character));
    }
    // The first item of the data separates people from bots: false here, and true with further
    // items in the bot tests.
    Engine::GameObject* Spawn(size_t i, Realtime::RealtimeList data = {false}) {
        Engine::World::Scope s(match.World(i).world());
        // GLM's quaternion constructor takes w first, so 1, 0, 0, 0 is no rotation.
        return match.Client(i).Instantiate("Player", glm::vec3(0), glm::quat(1, 0, 0, 0), std::move(data));
    }
    // Client i's copy of the object whose entity has this player id.
    PlayerBaseEntity* Copy(size_t i, const std::string& id) { return match.Player(i, id); }
    Testing::MatchClients match;
    GameMode mode = GameMode::Deathmatch;
    bool localSetBeforeInit[2] = {false, false};
    std::optional<BotControllerKind> botKind[2];
};

// A summary of the parts a player object ended up with. The tests fill it by position, so
// reordering the fields would silently change the meaning of each expected list.
struct Shape {
    bool local, controller, finder, ammo, follower, movementCollider, characterCollider;
};

// Four of the fields ask whether a component exists, while the last two also ask whether the
// collider is switched on. A missing view or collider counts as false and does not crash, thanks
// to the short-circuit checks.
Shape ShapeOf(PlayerBaseEntity& e) {
    auto* view = e.characterView.Get();
    return {e.IsLocalPlayer(),
            e.GetComponent<PlayerController>() != nullptr,
            e.GetComponent<PlayerTargetFindController>() != nullptr,
            e.GetComponent<AmmoController>() != nullptr,
            e.GetComponent<PlayerNetworkEntity>() != nullptr,
            e.characterController && e.characterController->enabled(),
            view && view->characterCollider && view->characterCollider->enabled()};
}

// Uses EXPECT throughout, so a single run lists every part that differs and not just the first.
void ExpectShape(const Shape& got, const Shape& want, const char* what) {
    EXPECT_EQ(got.local, want.local) << what;
    EXPECT_EQ(got.controller, want.controller) << what;
    EXPECT_EQ(got.finder, want.finder) << what;
    EXPECT_EQ(got.ammo, want.ammo) << what;
    EXPECT_EQ(got.follower, want.follower) << what;
    EXPECT_EQ(got.movementCollider, want.movementCollider) << what;
    EXPECT_EQ(got.characterCollider, want.characterCollider) << what;
}

// Ownership alone decides the difference here: both clients end up with the same player, but only
// the spawning one may control it.
TEST_F(PlayerAssemblyTest, OwnerGetsTheLocalPartsAndTheCopyOnlyFollows) {
    Join(0, 1, "u1", "Bomber");
    Join(1, 2, "u2", "Bomber");
    Engine::GameObject* mine = Spawn(0);
    ASSERT_NE(mine, nullptr);
    // Nothing of the entity runs before the character template is taken up.
    EXPECT_FALSE(mine->GetComponent<PlayerBaseEntity>()->IsInitialized());
    match.Step(4);
    PlayerBaseEntity* owner = Copy(0, "u1");
    PlayerBaseEntity* remote = Copy(1, "u1");
    ASSERT_TRUE(owner && remote);
    // The owner has everything except the follower, because its own input moves it.
    ExpectShape(ShapeOf(*owner), {true, true, true, true, false, true, true}, "owner");
    // The copy is reduced to the follower and the character collider. It has no controller, target
    // finder or ammunition, and its movement collider is off.
    ExpectShape(ShapeOf(*remote), {false, false, false, false, true, false, true}, "remote copy");
    for (PlayerBaseEntity* e : {owner, remote}) {
        auto* body = dynamic_cast<Engine::CapsuleCollider*>(e->characterView->characterCollider.Get());
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->isTrigger());
        EXPECT_FLOAT_EQ(body->radius(), 0.3f);
        EXPECT_EQ(e->GetComponent<PlayerConfigurator>()->CurrentPhase(),
                  PlayerConfigurator::Phase::Assembled);
    }
    // The match controller heard of its local player before the entity initialised, and the local
    // entity's initialisation (ammunition set-up) ran from the entity's own.
    EXPECT_TRUE(localSetBeforeInit[0]);
    EXPECT_GT(owner->GetComponent<AmmoController>()->Capacity(), 0.0f);
    EXPECT_EQ(owner->GetComponent<PlayerController>()->targetFinder,
              owner->GetComponent<PlayerTargetFindController>());
}

TEST_F(PlayerAssemblyTest, AForgedCharacterNameLoadsTheDefaultCharacter) {
    // The name tries to climb out of the character folder to another template. The player must be
    // built as the default character on both clients.
    Join(0, 1, "u1", "../Player");
    Join(1, 2, "u2", "Bomber");
    Spawn(0);
    match.Step(4);
    for (size_t i = 0; i < 2; ++i) {
        PlayerBaseEntity* e = Copy(i, "u1");
        ASSERT_NE(e, nullptr) << i;
        EXPECT_EQ(e->GetComponent<PlayerConfigurator>()->Character(), "Bomber");
        EXPECT_NE(e->characterView, nullptr);
    }
    // The warning is looked for on client 1, which shows that the receiving client checks the name
    // as well and does not rely on the sender.
    const auto warnings = match.World(1).Lines(Engine::LogType::Warning);
    EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                            [](const std::string& l) { return l.find("../Player") != std::string::npos; }));
}

TEST_F(PlayerAssemblyTest, CharacterNamesArePathSafeAndKnown) {
    Engine::World::Scope s(match.World(0).world());
    // The configurator is made directly, without a game object, since only its name check is
    // needed.
    PlayerConfigurator c;
    c.links.knownCharacter = [](const std::string& n) { return n == "Bomber" || n == "Killshot"; };
    // Each pair holds an input and the expected result. "Ghost" is well formed but unknown, while
    // "Killshot/.." begins with a known name yet must still be turned down; both become "Bomber",
    // as does the empty name.
    const std::pair<const char*, const char*> cases[] = {{"Killshot", "Killshot"},  {"Ghost", "Bomber"},
                                                         {"Killshot/..", "Bomber"}, {"..", "Bomber"},
                                                         {"a\\b", "Bomber"},        {"", "Bomber"}};
    for (auto [in, out] : cases) EXPECT_EQ(c.SafeCharacter(in), out) << in;
}

TEST_F(PlayerAssemblyTest, BotsGetTheModesControllerAndOnlyTheOwnerDrivesThem) {
    // Both battle-royale modes share one bot controller, and Deathmatch receives the base kind.
    const std::pair<GameMode, BotControllerKind> kinds[] = {
        {GameMode::GemsGrab, BotControllerKind::GemsGrab},
        {GameMode::BattleRoyale, BotControllerKind::BattleRoyale},
        {GameMode::BattleRoyaleTraining, BotControllerKind::BattleRoyale},
        {GameMode::FirstStepsTutorial, BotControllerKind::Tutorial},
        {GameMode::Deathmatch, BotControllerKind::Base}};
    for (auto [m, k] : kinds) EXPECT_EQ(BotControllerFor(m), k) << static_cast<int>(m);

    // Has to be set before the spawn, as the configurator reads the mode through the fixture's
    // link when it assembles the bot.
    mode = GameMode::BattleRoyaleTraining;
    Join(0, 1, "u1", "Bomber");
    Join(1, 2, "u2", "Bomber");
    Engine::GameObject* go;
    {
        Engine::World::Scope s(match.World(0).world());
        // A room object is used for the bot. Its data holds the flag true, the id, a number, and
        // then three texts: a name, the character and the skin.
        go = match.Client(0).InstantiateRoomObject(
            "Player", glm::vec3(0), glm::quat(1, 0, 0, 0),
            {true, std::string("bot1"), 2, std::string("Botty"), std::string("Bomber"), std::string("skin")});
    }
    ASSERT_NE(go, nullptr);
    match.Step(4);
    for (size_t i = 0; i < 2; ++i) {
        PlayerBaseEntity* bot = Copy(i, "bot1");
        ASSERT_NE(bot, nullptr) << i;
        // The kind is reported on both clients, so this line says nothing about who drives the
        // bot. The ownership checks below do that.
        EXPECT_EQ(botKind[i], BotControllerKind::BattleRoyale) << i;
        EXPECT_EQ(bot->gameObject()->name(), "Bot");
        const bool owner = i == 0;
        // Both sides have ammunition and a follower, unlike a person's player. The colliders are
        // opposite: movement on and character off for the owner, the reverse for the copy.
        ExpectShape(ShapeOf(*bot), {false, false, false, true, true, owner, !owner},
                    owner ? "bot owner" : "bot copy");
        // Although both sides have the follower, only the copy lets it apply what arrives. On the
        // owner it would work against the bot's own movement.
        EXPECT_EQ(bot->GetComponent<PlayerNetworkEntity>()->ApplyRemote(), !owner);
    }
}

TEST_F(PlayerAssemblyTest, TheMatchControllerSpawnsItsPlayerThroughTheConfiguratorAndAimsTheCamera) {
    {
        Engine::World::Scope s(match.World(0).world());
        // The wiring's own local-player link, not the recording one of the fixture.
        PlayerConfigurator::S().defaults.setLocalPlayer = [](PlayerBaseEntity& e) {
            GameController::Instance()->SetLocalPlayer(&e);
        };
    }
    ASSERT_TRUE(match.JoinMatch(0, "assembly", 1, "u1"));
    GameController* gc = match.Controller(0);
    ASSERT_NE(gc, nullptr);
    ASSERT_TRUE(match.StepUntil([&] { return gc->IsLocalPlayerSpawned(); }, 60));
    PlayerBaseEntity* me = gc->LocalPlayer();
    ASSERT_NE(me, nullptr);
    EXPECT_TRUE(me->IsLocalPlayer());
    EXPECT_EQ(me->PlayerId(), "u1");
    EXPECT_EQ(gc->LocalPlayerController(), me->GetComponent<PlayerController>());
    EXPECT_EQ(gc->LocalNetworkController(), me->networkController);
    Engine::World::Scope s(match.World(0).world());
    ASSERT_NE(PlayerCameraController::instance(), nullptr);
    // The camera must follow the very transform of the spawned player, which ties the controller's
    // spawn to the camera set-up.
    EXPECT_EQ(PlayerCameraController::instance()->FollowTarget(), me->transform());
}

TEST_F(PlayerAssemblyTest, MalformedBotSpawnDataLeavesTheObjectUnassembledWithALoggedError) {
    Join(0, 1, "u1", "Bomber");
    // The first entry stops after the id. The second has the full length of six, but numbers stand
    // where the last two texts belong, so a check of the length alone would let it through.
    const Realtime::RealtimeList bad[] = {
        {true, std::string("bot1")},                           // too short
        {true, std::string("b"), 2, std::string("n"), 7, 8}};  // names not texts
    for (const auto& data : bad) {
        Engine::GameObject* go;
        {
            Engine::World::Scope s(match.World(0).world());
            go = match.Client(0).InstantiateRoomObject("Player", glm::vec3(0), glm::quat(1, 0, 0, 0), data);
        }
        ASSERT_NE(go, nullptr);
        match.Step(3);
        // The object itself exists after a bad spawn. What must not happen is that its assembly
        // completes or its entity initialises.
        EXPECT_EQ(go->GetComponent<PlayerConfigurator>()->CurrentPhase(), PlayerConfigurator::Phase::Failed);
        EXPECT_FALSE(go->GetComponent<PlayerBaseEntity>()->IsInitialized());
    }
    const auto errors = match.World(0).Lines(Engine::LogType::Error);
    // Two bad spawns need at least two lines from the configurator. More are accepted, since the
    // exact number is not part of the rule.
    EXPECT_GE(std::count_if(
                  errors.begin(), errors.end(),
                  [](const std::string& l) { return l.find("[PlayerConfigurator]") != std::string::npos; }),
              2);
}

}  // namespace
