/*
 * Runs equipped player abilities through whole simulated clients, from the published list of
 * ability ids to their effects in the match. One group of tests watches a single player on two
 * clients, as the owner's object and as the other client's copy, and compares state, animation
 * layers, particles and refused calls on both. The later groups use one client whose match
 * controller spawns the local player, and follow an ability into ammunition, weapon shots, charge
 * and analytics. Each fixture installs its hooks first, then joins, publishes the ids and only
 * then spawns, since the abilities are built from that earlier data.
 */
#include <gtest/gtest.h>

#include "HubMatchClients.h"
#include "MatchClients.h"
#include "abilities/HandlerAbilityComponent.h"
#include "abilities/PlayerAbility.h"
#include "abilities/PlayerAbilitiesController.h"
#include "match/player/animation/PlayerAnimationController.h"
#include "match/player/configurator/PlayerConfigurator.h"
#include "match/player/control/PlayerController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/weapons/AmmoController.h"
#include "match/player/weapons/BaseShootWeapon.h"
#include "match/room/RealtimePlayerProperties.h"
#include "match/MatchSessionService.h"
#include "match/scene/GameController.h"
#include "platform/engine/Services.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Json.h"
#include "platform/engine/Resources.h"
#include "platform/particles/ParticleSystem.h"
#include "matchbase/RealtimeRpcCode.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"
#include "visuals/CanShowPlayerParticle.h"
#include "support/TestHub.h"
#include "support/TestWorld.h"

using namespace Quillory::Match;
using Quillory::Abilities::PlayerAbilitiesController;

namespace {

// The catalogue's ability item of that name.
constexpr int32_t kAirStrikeId = 38005;

// The ability template as the template reader takes it.
const char* kAirStrike = R"({
  "name": "AirStrike",
  "components": [
    { "type": "PlayerAbility", "lockInIdleState": true, "haveActivateAbilityAnimation": true,
      "abilityAnimations": [ { "key": 1, "animationClip": { "name": "AirStrikeShoot", "length": 0.4 } } ] }
  ]
})";

// A state machine with the player's four layers and the flags the abilities set.
std::shared_ptr<Animation::AnimatorController> FourLayers() {
    auto graph = std::make_shared<Animation::AnimatorController>();
    // These four flags are declared as booleans up front, so that a test can read one back by
    // name, as it does with ActivateAbility.
    for (const char* b :
         {"BlockUsualShoot", "ActivateAbility", "DeactivateAbility", "AlternativeDeactivateAbility"})
        graph->AddParameter(b, Animation::AnimatorControllerParameterType::Bool);
    graph->AddParameter("State", Animation::AnimatorControllerParameterType::Int);
    // The layers become L0 to L3. The tests address them by the index constants of
    // PlayerAnimationController, so the count here must stay above the highest of those indices.
    for (int l = 0; l < 4; ++l) graph->AddLayer("L" + std::to_string(l));
    // Only layer 0 receives a state. The tests read weights and flags, which the other layers have
    // without one.
    graph->AddState("Idle", std::make_shared<Animation::AnimationClip>("Idle", 1.0f, true), 0);
    return graph;
}

// Two clients started by the composition root on the realtime service: player "u1" (client 0) has
// the AirStrike ability equipped; client 1 holds its copy. Each character is given an animation
// controller, which the shipped character does not carry.
class PlayerAbilitiesWiringTest : public ::testing::Test {
  protected:
    // The order is part of the set-up: hooks, join, equipped ids, spawn, lookup. An ASSERT that
    // fails in here makes GoogleTest skip the test body, so the bodies use the pointers without
    // checking them again.
    void SetUp() override {
        ASSERT_TRUE(match.Ready());
        match.Add(2, [](size_t, Engine::World&) {
            // Only the path "Abilities/AirStrike" gets an object. Any other path yields null, so
            // an ability requested under a different path would not appear in the names the tests
            // compare.
            PlayerAbilitiesController::S().defaults.instantiate = [](const std::string& path,
                                                                     Engine::Transform* parent) {
                // The text is parsed once and the tree is then shared by both clients, each of
                // which instantiates its own objects from it.
                static const Engine::Json tree = Engine::Json::parse(kAirStrike);
                return path == "Abilities/AirStrike"
                           ? Engine::Resources::Current().Instantiate(tree, parent, path)
                           : nullptr;
            };
            // Taken by reference, because the assignment below has to replace the hook in the
            // defaults themselves and not in a local copy.
            auto& wire = PlayerConfigurator::S().defaults.wireCharacter;
            // The previous hook is copied into the new one before the assignment happens.
            // Capturing the reference instead would make the new hook call itself without end.
            wire = [shipped = wire](PlayerBaseEntity& e, PlayerCharacterView& view, const std::string& skin) {
                // The earlier hook may be empty, and calling an empty std::function throws.
                if (shipped) shipped(e, view, skin);
                auto* machine = view.gameObject()->AddComponent<Animation::Animator>();
                machine->SetRuntimeAnimatorController(FourLayers());
                auto* animation = view.gameObject()->AddComponent<PlayerAnimationController>();
                animation->animator = machine;
                animation->entity = &e;
                // Linking the controller to the view is what lets the rest of the tests reach it,
                // since Machine goes through the view.
                view.animationController = animation;
            };
        });
        ASSERT_TRUE(match.JoinEach("abilities"));
        // The ids are published for client 0's own actor while no player exists yet. The steps
        // that follow give the property time to reach client 1, whose copy builds its ability from
        // the same list.
        RealtimePlayerProperties::SetCharacterEquippedAbilities(match.Client(0), match.Client(0).LocalActor(),
                                                                {kAirStrikeId});
        match.Step(2);
        match.SpawnPlayersInLine();
        match.Step(4);
        // The same player id is looked up in two worlds: owner is client 0's object, and copy is
        // the one client 1 made for that player.
        owner = match.Player(0, "u1");
        copy = match.Player(1, "u1");
        ASSERT_TRUE(owner && copy);
        ownerAbilities = owner->GetComponent<PlayerAbilitiesController>();
        copyAbilities = copy->GetComponent<PlayerAbilitiesController>();
        ASSERT_TRUE(ownerAbilities && copyAbilities);
    }
    // Follows view, animation controller and animator without null checks, so it may be used only
    // after the character has been wired by the hook from SetUp.
    static Animation::Animator& Machine(PlayerBaseEntity& e) {
        return *e.characterView->animationController->animator;
    }
    // A looping particle that the copy's ability plays while it is active, with the visibility
    // handler an ability's template gives it or without.
    Particles::ParticleSystem* GlowOnTheCopysAbility(bool withHandler) {
        // The particle has to be created in client 1's world, where the copy lives, so that world
        // is made current for the whole helper.
        Engine::World::Scope s(match.World(1).world());
        auto* ability = copyAbilities->MainAbility();
        auto* glow = match.World(1).world().CreateGameObject("Glow", ability->transform())->AddComponent<Particles::ParticleSystem>();
        glow->main.loop = true;
        // With automatic start switched off, a playing particle can only be the result of the
        // ability's activation.
        glow->main.playOnAwake = false;
        if (withHandler) glow->gameObject()->AddComponent<Quillory::CharacterVisualManager::CanShowPlayerParticle>()->particleSystem = glow;
        // The helper is called before the ability is activated, so the particle is already in the
        // list when the copy turns active.
        ability->particlesOnActive.emplace_back(glow);
        return glow;
    }

    // These pointers are borrowed from the worlds held by match and stay null until SetUp has
    // looked the objects up.
    PlayerBaseEntity *owner = nullptr, *copy = nullptr;
    PlayerAbilitiesController *ownerAbilities = nullptr, *copyAbilities = nullptr;
    Testing::MatchClients match;
};

// Follows one activation from the owner to the copy and back again. The owner's side is checked
// directly after each call, while the copy's side is checked after stepping, because the change
// has to travel there first.
TEST_F(PlayerAbilitiesWiringTest, AnOwnersAbilityIsActiveOnTheCopyWithItsAnimationUntilACombatBanEndsIt) {
    // Both clients made the ability from the owner's property and handed its clips to the animation.
    for (auto* c : {ownerAbilities, copyAbilities}) {
        EXPECT_EQ(c->AbilityNames(), std::vector<std::string>{"AirStrike"});
        ASSERT_NE(c->MainAbility(), nullptr);
        // The value comes from the template text above, so this also shows that the component's
        // fields were read on both clients.
        EXPECT_TRUE(c->MainAbility()->lockInIdleState);
    }
    {
        Engine::World::Scope s(match.World(0).world());
        ASSERT_TRUE(ownerAbilities->ActivateAbility("AirStrike"));
    }
    // No step lies between the activation and this check: the owner's animation reacts within the
    // call, without waiting for the network.
    EXPECT_FLOAT_EQ(Machine(*owner).GetLayerWeight(PlayerAnimationController::kAbilityLayer), 1);
    EXPECT_TRUE(owner->characterView->animationController->IsLockedInIdle());
    ASSERT_TRUE(match.StepUntil([&] { return copyAbilities->IsAbilityActive("AirStrike"); }, 10));
    // The wait ends as soon as the ability state has changed. One more step lets the copy's world
    // run on before its animator is read.
    match.Step(1);
    Animation::Animator& seen = Machine(*copy);
    EXPECT_FLOAT_EQ(seen.GetLayerWeight(PlayerAnimationController::kAbilityLayer), 1);
    // The two layers trade places: shooting goes to 0 while the ability layer is at 1, and the end
    // of this test expects the reverse.
    EXPECT_FLOAT_EQ(seen.GetLayerWeight(PlayerAnimationController::kShootLayer), 0);
    EXPECT_TRUE(seen.GetBool("ActivateAbility"));
    EXPECT_TRUE(copy->characterView->animationController->IsLockedInIdle());

    {
        Engine::World::Scope s(match.World(0).world());
        // The ban has to end the running ability within this call, as the next line looks at the
        // state without stepping. The attempt after it shows that a new activation is refused as
        // well.
        owner->StartCombatBan(2);
        EXPECT_FALSE(ownerAbilities->IsAbilityActive("AirStrike"));
        EXPECT_FALSE(ownerAbilities->ActivateAbility("AirStrike")) << "refused while banned";
    }
    EXPECT_FLOAT_EQ(Machine(*owner).GetLayerWeight(PlayerAnimationController::kAbilityLayer), 0);
    ASSERT_TRUE(match.StepUntil([&] { return !copyAbilities->IsAbilityActive("AirStrike"); }, 10));
    match.Step(1);
    // The reference taken before the ban still names the copy's animator, so these lines compare
    // the same machine before and after.
    EXPECT_FLOAT_EQ(seen.GetLayerWeight(PlayerAnimationController::kAbilityLayer), 0);
    EXPECT_FLOAT_EQ(seen.GetLayerWeight(PlayerAnimationController::kShootLayer), 1);
    EXPECT_FALSE(copy->characterView->animationController->IsLockedInIdle());
}

// An active ability's particles follow their owner's visibility on every client and stop
// following it when the ability ends.
TEST_F(PlayerAbilitiesWiringTest, AnAbilitysParticlesPlayOnlyWhileItsOwnerMayBeSeen) {
    // The particle hangs on the copy's ability only, so everything observed below happens on the
    // client that does not own the player.
    Particles::ParticleSystem* glow = GlowOnTheCopysAbility(true);
    {
        Engine::World::Scope s(match.World(0).world());
        ASSERT_TRUE(ownerAbilities->ActivateAbility("AirStrike"));
    }
    ASSERT_TRUE(match.StepUntil([&] { return copyAbilities->IsAbilityActive("AirStrike"); }, 10));
    match.Step(1);
    EXPECT_TRUE(glow->isPlaying());
    // From here on the test acts on client 1's objects directly, so its world stays current until
    // the end of the body.
    Engine::World::Scope s(match.World(1).world());
    // Hidden in grass from the other side: stopped; out again: playing.
    copy->characterView->GrassVisibilityChanged.Raise(false);
    EXPECT_FALSE(glow->isPlaying());
    copy->characterView->GrassVisibilityChanged.Raise(true);
    EXPECT_TRUE(glow->isPlaying());
    // The state is ended on the copy itself and not through the owner, which keeps the network out
    // of this part and allows the check to follow at once.
    copyAbilities->SetAbilityState("AirStrike", false);
    EXPECT_FALSE(glow->isPlaying());
    copy->characterView->GrassVisibilityChanged.Raise(false);
    // Raising false alone would prove nothing, as the particle is already stopped. Only the change
    // back to true would start it again if it were still following the view.
    copy->characterView->GrassVisibilityChanged.Raise(true);
    EXPECT_FALSE(glow->isPlaying()) << "an ended ability's particle no longer follows its owner";
}

// A particle that its ability's template left without a handler still plays, and says so.
TEST_F(PlayerAbilitiesWiringTest, AnAbilitysParticleWithoutItsHandlerPlaysAndIsLogged) {
    Particles::ParticleSystem* glow = GlowOnTheCopysAbility(false);
    // Dropping the earlier lines limits the count below to what the activation itself writes.
    match.World(1).ClearLogs();
    {
        Engine::World::Scope s(match.World(0).world());
        ASSERT_TRUE(ownerAbilities->ActivateAbility("AirStrike"));
    }
    ASSERT_TRUE(match.StepUntil([&] { return copyAbilities->IsAbilityActive("AirStrike"); }, 10));
    match.Step(1);
    EXPECT_TRUE(glow->isPlaying());
    size_t logged = 0;
    // Each comparison chain gives true or false and adds 1 or 0. A line with the tag but another
    // object's name adds 0, so only complaints about this particle are counted.
    for (const auto& line : match.World(1).Lines(Engine::LogType::Error))
        logged += line.find("[CanShowPlayerParticle]") != std::string::npos && line.find("'Glow'") != std::string::npos;
    // Exactly one line is expected, although the world has stepped several times since the
    // activation.
    EXPECT_EQ(logged, 1u);
}

// Sends two calls that have to be ignored for different reasons: one has a valid name but comes
// from a client that does not own the view, the other comes from the owner but names an ability
// the player lacks.
TEST_F(PlayerAbilitiesWiringTest, AForgedActivationAndAnUnknownNameChangeNothing) {
    using Realtime::RealtimeTarget;
    // Client 1 sends the owner-only call on u1's view; the owner sends a name it has not.
    {
        Engine::World::Scope s(match.World(1).world());
        auto* v = copy->GetComponent<Realtime::RealtimeView>();
        ASSERT_NE(v, nullptr);
        // The view belongs to client 0's player, so this call reaches client 0 from a sender
        // without the right to make it.
        v->SendCall(Code(RealtimeRpcCode::AbilityActivationRPC), RealtimeTarget::Others,
                    {std::string("AirStrike"), true});
    }
    {
        Engine::World::Scope s(match.World(0).world());
        owner->GetComponent<Realtime::RealtimeView>()->SendCall(Code(RealtimeRpcCode::AbilityActivationRPC),
                                                                 RealtimeTarget::Others, {std::string("Nope"), true});
    }
    // There is no change to wait for, so a fixed number of steps gives both calls time to arrive.
    match.Step(4);
    EXPECT_FALSE(ownerAbilities->IsAbilityActive("AirStrike"));
    EXPECT_FALSE(copyAbilities->IsAbilityActive("AirStrike"));
    // The logged name shows that the owner's call did arrive on client 1 and was turned down there
    // because of its name. Without this check, a lost message would pass the test too.
    EXPECT_TRUE(match.World(1).HasLineContaining("ability state for unknown \"Nope\""));
}

}  // namespace

namespace {

// Takes the weapon's shots over while its ability is active, when told to.
class TakeOver : public Quillory::Abilities::HandlerAbilityComponent {
  public:
    bool takesOver = false;
    // Counts the questions whatever the answer was, which lets a test tell an ability that
    // declined from one that was not consulted.
    int asked = 0;
    void TryUseAbilityOnTarget(bool& handled, ITargetable*) override {
        ++asked;
        // The flag is written in both cases, so a declining handler also clears a true left by an
        // earlier one.
        handled = takesOver;
    }
};

// The slot-changing component sits on a child object, so the test also covers finding it below the
// ability's root. Its value of 2 is the number the test adds to the slots.
const char* kAmmoSpot = R"({
  "name": "AmmoSpot",
  "components": [ { "type": "PlayerAbility" } ],
  "children": [ { "name": "Slots", "components": [ { "type": "AmmoSlotsChangerAbilityComponent", "ammoSlotsAmountChangeParameter": { "defaultValue": 2 } } ] } ]
})";
constexpr int32_t kAmmoSpotId = 132005;

// The match controller spawns the local player "u1" with the AmmoSpot ability equipped.
class LocalPlayerAbilitiesTest : public ::testing::Test {
  protected:
    // Builds a single client whose player is spawned by the match controller and not by the
    // fixture. The ids are again published before that controller is started.
    void SetUp() override {
        hub.AttachPlugin();
        Testing::HubMatchClients::Add(hub, 1, [this](size_t, Engine::World&) {
            PlayerAbilitiesController::S().defaults.instantiate = [this](const std::string& path,
                                                                         Engine::Transform* parent) {
                static const Engine::Json tree = Engine::Json::parse(kAmmoSpot);
                // The path is not examined: whichever ability is requested, this template is
                // built.
                Engine::GameObject* go = Engine::Resources::Current().Instantiate(tree, parent, path);
                // The handler is added to the ability's root object and remembered, so the test
                // can switch its answer later. Building another ability would move the pointer to
                // the newer handler.
                handler = go->AddComponent<TakeOver>();
                return go;
            };
            // Passes the configured entity on to the match controller, from which the fixture
            // reads its local player further down.
            PlayerConfigurator::S().defaults.setLocalPlayer = [](PlayerBaseEntity& e) {
                GameController::Instance()->SetLocalPlayer(&e);
            };
        });
        ASSERT_TRUE(Testing::HubMatchClients::Join(hub, 0, "local-abilities", 1, "u1"));
        RealtimePlayerProperties::SetCharacterEquippedAbilities(hub.Client(0), hub.Client(0).LocalActor(),
                                                                {kAmmoSpotId});
        hub.Step(2);
        gc = Testing::HubMatchClients::StartMatchController(hub.World(0).world());
        ASSERT_TRUE(hub.StepUntil([&] { return gc->IsLocalPlayerSpawned(); }, 30));
        me = gc->LocalPlayer();
        ASSERT_NE(me, nullptr);
        abilities = me->GetComponent<PlayerAbilitiesController>();
        ASSERT_NE(abilities, nullptr);
        // The hook sets this pointer, so a null here means that no ability was built for the
        // spawned player.
        ASSERT_NE(handler, nullptr);
    }

    Testing::TestHub hub;
    GameController* gc = nullptr;
    PlayerBaseEntity* me = nullptr;
    PlayerAbilitiesController* abilities = nullptr;
    TakeOver* handler = nullptr;
};

// Takes one ability through activation, a shot, deactivation and the owner's death. The slot count
// must return to its starting value both times the ability ends.
TEST_F(LocalPlayerAbilitiesTest, TheActiveAbilityWidensTheAmmunitionAndMayTakeTheWeaponsShotOver) {
    Engine::World::Scope s(hub.World(0).world());
    PlayerController* pc = gc->LocalPlayerController();
    ASSERT_NE(pc, nullptr);
    // The starting count is read and not assumed, so the test holds for whatever count the
    // character has. With 3 slots it would expect 5 while the ability is active and 3 afterwards.
    const int32_t slots = pc->AmmoSlots();

    ASSERT_TRUE(abilities->ActivateAbility("AmmoSpot"));
    EXPECT_EQ(pc->AmmoSlots(), slots + 2);
    EXPECT_EQ(pc->ammo->Slots().size(), size_t(slots + 2))
        << "the ammunition is set up again with the new count";
    // Capacity equals the slot count, one unit for each slot, and the check after it wants the
    // enlarged ammunition to be full.
    EXPECT_FLOAT_EQ(pc->ammo->Capacity(), float(slots + 2));
    EXPECT_TRUE(pc->ammo->IsFull());

    // A shot taken over by the ability launches nothing but is still an attack.
    auto* gun = dynamic_cast<BaseShootWeapon*>(me->Weapon());
    ASSERT_NE(gun, nullptr);
    // Two separate counters are needed, because a shot that the ability takes over must raise the
    // second and leave the first at zero.
    int launched = 0, attacks = 0;
    gun->ShotFired.Add([&](int32_t, BaseBullet*, glm::vec3, glm::vec3, ITargetable*) { ++launched; }).Detach();
    gun->Attacked.Add([&](ITargetable*) { ++attacks; }).Detach();
    handler->takesOver = true;
    gun->Attack(nullptr);
    EXPECT_EQ(handler->asked, 1);
    EXPECT_EQ(launched, 0);
    EXPECT_EQ(attacks, 1);

    // Ends the ability while the handler is still set to take over, so the next attack shows that
    // being inactive is enough to keep it out.
    abilities->DeactivateAll();
    EXPECT_EQ(pc->AmmoSlots(), slots);
    EXPECT_EQ(pc->ammo->Slots().size(), size_t(slots));
    gun->Attack(nullptr);
    EXPECT_EQ(handler->asked, 1) << "an inactive ability is not asked";
    // One attack may launch several bullets, so the test asks for more than none and not for an
    // exact number.
    EXPECT_GT(launched, 0);

    // The owner's death ends the ability.
    ASSERT_TRUE(abilities->ActivateAbility("AmmoSpot"));
    // The checks follow without a step, so the death has to end the ability and restore the slots
    // within this call.
    me->Kill();
    EXPECT_FALSE(abilities->IsAbilityActive("AmmoSpot"));
    EXPECT_EQ(pc->AmmoSlots(), slots);
}

}  // namespace

#include "abilities/OneAbillityBRInGameAbiltiesReceiving.h"
#include "analytics/GameModeInBattleAnalytics.h"
#include "core/singletons/Singleton.h"
#include "core/sounds/SoundTriggers.h"
#include "net/config/RemoteConfigs.h"

namespace {

using Quillory::AbilitySystem::OneAbillityBRInGameAbiltiesReceiving;

// The match session of a battle-royale training match.
struct TrainingSession : Quillory::Match::MatchSessionService {
    GameMode CurrentMode() override { return GameMode::BattleRoyaleTraining; }
};

// The local player "u1" in a battle-royale training match, with the shipped ability templates
// and configuration: Archer's equipped abilities end with its charged ConeShoot.
class LocalPlayerChargeTest : public ::testing::Test {
  protected:
    // Works like the fixture above, but leaves the instantiate hook alone so that the shipped
    // templates are used, and sets the training mode before anything joins.
    void SetUp() override {
        hub.AttachPlugin();
        Testing::HubMatchClients::Add(hub, 1, [](size_t, Engine::World&) {
            Core::Singleton<Quillory::RemoteConfigs>::Init();
            auto training = [] { return GameMode::BattleRoyaleTraining; };
            // The mode is supplied in two places, through the session service here and through the
            // abilities' own link below. Both have to name the training mode, or the code that
            // asks one would disagree with the code that asks the other.
            Engine::Services::Of(Engine::World::Current()).Bind<IMatchSession>(std::make_shared<TrainingSession>());
            PlayerAbilitiesController::S().defaults.currentMode = training;
            PlayerConfigurator::S().defaults.setLocalPlayer = [](PlayerBaseEntity& e) {
                GameController::Instance()->SetLocalPlayer(&e);
            };
        });
        ASSERT_TRUE(Testing::HubMatchClients::Join(hub, 0, "charge", 1, "u1"));
        // The order matters: the charged ability is the last of the three.
        RealtimePlayerProperties::SetCharacterEquippedAbilities(hub.Client(0), hub.Client(0).LocalActor(),
                                                                {kEmpty1, kEmpty2, kConeShoot});
        hub.Step(2);
        gc = Testing::HubMatchClients::StartMatchController(hub.World(0).world());
        ASSERT_TRUE(hub.StepUntil([&] { return gc->IsLocalPlayerSpawned(); }, 30));
        me = gc->LocalPlayer();
        abilities = me->GetComponent<PlayerAbilitiesController>();
        ASSERT_NE(abilities, nullptr);
    }
    static constexpr int32_t kEmpty1 = 165005, kEmpty2 = 166005, kConeShoot = 138005;

    Testing::TestHub hub;
    GameController* gc = nullptr;
    PlayerBaseEntity* me = nullptr;
    PlayerAbilitiesController* abilities = nullptr;
};

TEST_F(LocalPlayerChargeTest, HitsChargeTheAbilityTheSoundsHearItAndTheUseIsCounted) {
    Engine::World::Scope s(hub.World(0).world());
    // The receiver's concrete type shows which way of handing out abilities was chosen, so the
    // cast doubles as the check of the mode.
    auto* charge = dynamic_cast<OneAbillityBRInGameAbiltiesReceiving*>(abilities->Receiver());
    ASSERT_NE(charge, nullptr) << "the training match charges its ability";
    // Three ids were published but a single name is expected, so the other two must not show up as
    // usable abilities.
    EXPECT_EQ(abilities->AbilityNames(), std::vector<std::string>{"ConeShoot"});
    EXPECT_EQ(charge->ChargedAbilityName(), "ConeShoot");
    const int32_t cap = charge->MaxCharge();
    // With a limit of zero the loop below would not run at all, and the later checks would have
    // nothing to look at.
    ASSERT_GT(cap, 0);
    std::vector<float> heard;
    Core::SoundTriggers::Get().ultimatePointsChanged.Add(
        [&](float points, float, Core::UltimatePointsReason) { heard.push_back(points); }).Detach();

    // Raised by hand ahead of the hits. The loop after it names the local player in each raised
    // hit and ends once the charge has reached the limit.
    GameController::S().matchStarted.Raise();
    while (charge->Charge() < cap) PlayerBaseEntity::S().AnyPlayerDamaged.Raise(nullptr, 1.0f, me);
    // Reading the last element of an empty vector is undefined, so the test stops here if no sound
    // event was heard.
    ASSERT_FALSE(heard.empty());
    EXPECT_FLOAT_EQ(heard.back(), static_cast<float>(cap));
    EXPECT_TRUE(abilities->CanActivateAbility("ConeShoot", 0));
    ASSERT_TRUE(abilities->ActivateAbility("ConeShoot"));
    // Using the ability spends the whole charge, down from the limit to 0, within the activation
    // call.
    EXPECT_EQ(charge->Charge(), 0);
    EXPECT_EQ(Quillory::Analytics::GameModeInBattleAnalytics::Instance().Snapshot()["abilities_used"]["ConeShoot"], 1);
    me->Kill();
    EXPECT_FALSE(abilities->IsAbilityActive("ConeShoot"));
}

}  // namespace
