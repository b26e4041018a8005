/*
 * Checks how the animation controller turns entity state, animation events and received ability
 * activations into animator parameters, layer weights and its own events. MakeBase and MakeGraph
 * build the state machine, Attach hangs an animator and a controller on one of client 0's players,
 * and a test then changes the entity and steps the hub once so that the parameters are written.
 * Tests about events and abilities call or raise the entry points directly instead. Rows of a
 * table usually run on the same controller, so their order matters.
 */
#include <functional>
#include <gtest/gtest.h>

#include "PlayerRig.h"
#include "match/player/animation/PlayerAnimationController.h"
#include "match/player/animation/PlayerAnimationEventsReceiver.h"
#include "match/player/animation/PlayerAnimatorParamsChangerBehavior.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationEvent.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorOverrideController.h"
#include "platform/animation/AnimatorStateInfo.h"

using namespace Quillory::Match;
using Testing::PlayerRig;
using PT = Animation::AnimatorControllerParameterType;

namespace {

// A four-layer state machine with the controller's parameters.
std::shared_ptr<Animation::AnimatorController> MakeBase() {
    auto graph = std::make_shared<Animation::AnimatorController>();
    for (const char* f : {"MoveSpeedMultiplier", "ShootSpeedMultiplier", "PreWalkSpeed",
                          "ActivateAbilitySpeedMultiplier", "AbilityShootSpeedMultiplier"})
        graph->AddParameter(f, PT::Float);
    for (const char* i : {"State", "AttackType"}) graph->AddParameter(i, PT::Int);
    for (const char* b :
         {"BlockUsualShoot", "ActivateAbility", "DeactivateAbility", "AlternativeDeactivateAbility"})
        graph->AddParameter(b, PT::Bool);
    graph->AddParameter("ResetToIdle", PT::Trigger);
    // The shooting states sit on layer 2 and the ability test reads the weights of layers 2 and 3,
    // so the graph needs indices up to 3.
    for (int l = 0; l < 4; ++l) graph->AddLayer("L" + std::to_string(l));
    graph->AddState("Idle", std::make_shared<Animation::AnimationClip>("Idle", 1.0f, true), 0);
    graph->AddState("Shoot", std::make_shared<Animation::AnimationClip>("ShootUpLayer", 1.0f), 2);
    graph->AddState("ShootAlt", std::make_shared<Animation::AnimationClip>("ShootAlternativeUpLayer", 1.0f),
                    2);
    return graph;
}

// The same with its upper shooting clips overridden by clips of 0.6 s.
std::shared_ptr<Animation::AnimatorOverrideController> MakeGraph(
    std::shared_ptr<Animation::AnimationClip>& shoot) {
    auto overrides = std::make_shared<Animation::AnimatorOverrideController>(MakeBase());
    // Handed back through the parameter because the controller adds its events to this very clip,
    // and the tests read them from there.
    shoot = std::make_shared<Animation::AnimationClip>("BomberShoot", 0.6f);
    // The key is the name of the base clip, not of the state: state "Shoot" plays clip
    // "ShootUpLayer".
    overrides->Set("ShootUpLayer", shoot);
    overrides->Set("ShootAlternativeUpLayer", std::make_shared<Animation::AnimationClip>("BomberAlt", 0.6f));
    return overrides;
}

// Client 0 holds actor 1 (its own player) and a copy of actor 2.
class PlayerAnimationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The expected multipliers below are worked out from these two numbers, so changing one
        // changes the tests' arithmetic.
        rig.stats.moveSpeed = 4.5f;
        rig.stats.fireRate = 2;
        ASSERT_TRUE(rig.Join(0, 1, "u1"));
        ASSERT_TRUE(rig.Join(1, 2, "u2"));
        rig.Spawn(0, {0, 0, 0});
        rig.Spawn(1, {5, 0, 0});
        rig.hub.Step(4);
        // Many tests animate client 0's copy of actor 2, which has to have received its data
        // first.
        ASSERT_TRUE(rig.Of(0, 2).IsInitialized());
    }
    // The entity must be client 0's instance, since the components are added inside that client's
    // world. With overridden false the animator gets the plain base graph, which has no clip
    // overrides to measure.
    PlayerAnimationController* Attach(PlayerBaseEntity& e, bool overridden, bool loop = false) {
        PlayerAnimationController* c = nullptr;
        rig.On(0, [&] {
            auto* machine = e.gameObject()->AddComponent<Animation::Animator>();
            if (overridden) {
                machine->SetRuntimeAnimatorController(MakeGraph(shoot));
            } else {
                machine->SetRuntimeAnimatorController(MakeBase());
            }
            c = e.gameObject()->AddComponent<PlayerAnimationController>();
            // The fields are filled in before the step below, in which the controller's Start runs
            // and reads them.
            c->animator = machine;
            c->entity = &e;
            c->useLoopShoot = loop;
            e.characterView->animationController = c;
        });
        rig.hub.Step(1);
        return c;
    }
    PlayerRig rig{2};
    // The clip of the latest overriding Attach; a further such call replaces it.
    std::shared_ptr<Animation::AnimationClip> shoot;
};

TEST_F(PlayerAnimationTest, SpeedMultipliersFollowTheEntityAndAMissingOverrideUsesHalfASecond) {
    PlayerBaseEntity& remote = rig.Of(0, 2);
    PlayerAnimationController* plain = Attach(remote, false);
    // Sets only the flag; the copy's position does not change, which is why the walking speed
    // applies below.
    remote.SetMoving(true);
    rig.hub.Step(1);
    auto* a = plain->animator.Get();
    // A copy that barely moves animates at walking speed: 1 × (4.5 / 2) / 4.5.
    EXPECT_FLOAT_EQ(a->GetFloat("MoveSpeedMultiplier"), 0.5f);
    // Without an override the shooting clip counts as 0.5 s long, so at fire rate 2 the multiplier
    // is 0.5 × 2 = 1.
    EXPECT_FLOAT_EQ(a->GetFloat("ShootSpeedMultiplier"), 0.5f * remote.FireRate());
    EXPECT_FLOAT_EQ(a->GetFloat("AbilityShootSpeedMultiplier"), 0.5f * remote.FireRate());
    EXPECT_FLOAT_EQ(a->GetFloat("PreWalkSpeed"), 2.5f);
    EXPECT_EQ(a->GetInteger("State"), PlayerAnimationController::Moving);
    const auto errors = rig.hub.World(0).Lines(Engine::LogType::Error);
    // Two frames have run by now, yet the error may appear only once: it must not be repeated
    // every frame.
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& l) {
                                return l.find("Can't get animator override!") != std::string::npos;
                            }),
              1);
    struct Case {
        bool killed, shooting;
        int32_t state;
    } cases[] = {{false, true, PlayerAnimationController::Shooting},
                 {true, true, PlayerAnimationController::Dead}};
    // Flags add up over the rows. Shooting wins over the moving flag set above, and Dead wins over
    // both.
    for (const auto& c : cases) {
        remote.SetShooting(c.shooting);
        if (c.killed) rig.On(0, [&] { remote.Kill(); });
        rig.hub.Step(1);
        EXPECT_EQ(a->GetInteger("State"), c.state);
    }
}

TEST_F(PlayerAnimationTest, ShootClipsGetTheirEventsOnceAndNotTheEndWhenLooping) {
    PlayerAnimationController* c = Attach(rig.Of(0, 1), true);
    EXPECT_FLOAT_EQ(c->ShootAnimationLength(), 0.6f);
    auto names = [this] {
        std::vector<std::pair<std::string, float>> out;
        for (const auto& e : shoot->events()) out.emplace_back(e.functionName, e.time);
        return out;
    };
    // The end event sits at 80% of the clip, 0.48 s here. The pairs are compared exactly, so the
    // product is written out; a literal 0.48f might round differently.
    const std::vector<std::pair<std::string, float>> expected{{"ShootAnimationStartEvent", 0.0f},
                                                              {"ShootEndedEvent", 0.8f * 0.6f}};
    EXPECT_EQ(names(), expected);
    // A second start on the same shared clip adds nothing.
    rig.On(0, [&] { c->Start(); });
    EXPECT_EQ(names(), expected);
    // This Attach builds a new graph, so from here on shoot is the looping controller's clip and
    // no longer the one checked above.
    PlayerAnimationController* looping = Attach(rig.Of(0, 2), true, true);
    ASSERT_NE(looping, nullptr);
    for (const auto& e : shoot->events()) EXPECT_NE(e.functionName, "ShootEndedEvent");
}

TEST_F(PlayerAnimationTest, ShotsChooseTheAttackTypeAndTheReceiverRaisesTheMoments) {
    PlayerAnimationController* c = Attach(rig.Of(0, 1), true);
    float draw = 0.7f;
    // Replaces the random draw with a fixed one, which makes the Random row predictable: 0.7
    // selects type 1.
    c->links.random01 = [&draw] { return draw; };
    Engine::GameObject* go = c->animator->gameObject();
    PlayerAnimationEventsReceiver* r = nullptr;
    rig.On(0, [&] { r = go->AddComponent<PlayerAnimationEventsReceiver>(); });
    r->controller = c;
    std::vector<std::string> heard;
    c->ShootMoment.Add([&] { heard.push_back("shoot"); }).Detach();
    c->PreShootMoment.Add([&] { heard.push_back("pre"); }).Detach();
    c->CameraShake.Add([&] { heard.push_back("shake"); }).Detach();
    r->ShotSound.Add([&](int32_t k) { heard.push_back("sound " + std::to_string(k)); }).Detach();
    // Consistently alternates and begins with 1 on a fresh controller, while Main and Alternative
    // stick to 0 and 1. The numbers are the AttackType values expected after successive shots.
    struct Case {
        AttackAnimationType kind;
        std::vector<int32_t> types;
    } cases[] = {{AttackAnimationType::Consistently, {1, 0, 1}},
                 {AttackAnimationType::Main, {0, 0}},
                 {AttackAnimationType::Alternative, {1}},
                 {AttackAnimationType::Random, {1}}};
    for (const auto& k : cases) {
        c->defaultAttackAnimation = k.kind;
        for (int32_t t : k.types) {
            Animation::AnimationEvent e;
            e.functionName = "ShootEvent";
            e.intParameter = 3;
            EXPECT_TRUE(r->OnAnimationEvent(e));
            EXPECT_EQ(c->animator->GetInteger("AttackType"), t) << static_cast<int>(k.kind);
        }
    }
    // Drops what the shots of the table above have logged.
    heard.clear();
    for (const char* n : {"PreShootEvent", "CameraShakeEvent", "ShootEvent"}) {
        Animation::AnimationEvent e;
        e.functionName = n;
        r->OnAnimationEvent(e);
    }
    // A single ShootEvent gives two entries, the controller's moment first and the receiver's
    // sound second. The sound carries the event's intParameter, which was left at 0 here.
    EXPECT_EQ(heard, (std::vector<std::string>{"pre", "shake", "shoot", "sound 0"}));
    // An active ability that blocks shooting swallows the shot.
    c->links.currentAbility = [] {
        PlayerAnimationController::Ability a;
        a.active = a.blockShootWithActiveAbility = true;
        return std::optional(a);
    };
    heard.clear();
    c->OnShootEvent();
    EXPECT_TRUE(heard.empty());
    Animation::AnimationEvent unknown;
    unknown.functionName = "Footstep";
    // The return value tells whether the receiver knew the event; the ShootEvent calls above
    // returned true.
    EXPECT_FALSE(r->OnAnimationEvent(unknown));
}

// The parameters written every frame follow the animator to a controller that lays them out in
// another order (and to a second animator).
TEST_F(PlayerAnimationTest, FrameParametersFollowANewControllerAndANewAnimator) {
    PlayerBaseEntity& remote = rig.Of(0, 2);
    PlayerAnimationController* c = Attach(remote, false);
    remote.SetMoving(true);
    rig.hub.Step(1);
    // MoveSpeedMultiplier is the first parameter in MakeBase, but here Unused has that place and
    // MoveSpeedMultiplier comes last. A position remembered from the old graph would therefore
    // write into the wrong parameter.
    auto reordered = [] {
        auto graph = std::make_shared<Animation::AnimatorController>();
        graph->AddParameter("Unused", PT::Float);
        graph->AddParameter("State", PT::Int);
        for (const char* f : {"PreWalkSpeed", "AbilityShootSpeedMultiplier", "ShootSpeedMultiplier", "MoveSpeedMultiplier"})
            graph->AddParameter(f, PT::Float);
        graph->AddLayer("L0");
        graph->AddState("Idle", std::make_shared<Animation::AnimationClip>("Idle", 1.0f, true), 0);
        return graph;
    };
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    const Step steps[] = {
        {"the same animator, another controller", [&] { c->animator->SetRuntimeAnimatorController(reordered()); }},
        {"another animator", [&] {
             rig.On(0, [&] {
                 auto* other = remote.gameObject()->AddComponent<Animation::Animator>();
                 other->SetRuntimeAnimatorController(MakeBase());
                 // The previous animator stays on the object; only the controller's reference
                 // changes, so anything cached for the old one has to be looked up again.
                 c->animator = other;
             });
         }},
    };
    // The steps build on each other: the second one starts with the positions learned from the
    // reordered graph and returns to the order of MakeBase.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        rig.hub.Step(1);
        auto* a = c->animator.Get();
        EXPECT_FLOAT_EQ(a->GetFloat("MoveSpeedMultiplier"), 0.5f);
        EXPECT_FLOAT_EQ(a->GetFloat("ShootSpeedMultiplier"), 0.5f * remote.FireRate());
        EXPECT_FLOAT_EQ(a->GetFloat("AbilityShootSpeedMultiplier"), 0.5f * remote.FireRate());
        EXPECT_FLOAT_EQ(a->GetFloat("PreWalkSpeed"), 2.5f);
        // Shows that no speed landed in the parameter now standing first. The second graph has no
        // such parameter, and reading it is expected to give 0 as well.
        EXPECT_FLOAT_EQ(a->GetFloat("Unused"), 0.0f);
        EXPECT_EQ(a->GetInteger("State"), PlayerAnimationController::Moving);
    }
}

TEST_F(PlayerAnimationTest, ParamsChangerClearsItsBooleansOnceAtTheEnd) {
    PlayerAnimationController* c = Attach(rig.Of(0, 1), true);
    auto* a = c->animator.Get();
    a->SetBool("ActivateAbility", true);
    // The behaviour is driven by hand, without a running state. The normalized time is the played
    // fraction of the state: 0.5 is halfway and 1.0 is the end.
    PlayerAnimatorParamsChangerBehavior b;
    b.booleansResetOnEnd = {"ActivateAbility"};
    Animation::AnimatorStateInfo info;
    info.length = 1;
    b.OnStateEnter(*a, info, 0);
    info.normalizedTime = 0.5f;
    b.OnStateUpdate(*a, info, 0);
    EXPECT_TRUE(a->GetBool("ActivateAbility"));
    info.normalizedTime = 1.0f;
    b.OnStateUpdate(*a, info, 0);
    EXPECT_FALSE(a->GetBool("ActivateAbility"));
    // Set again after the end was handled. With no new OnStateEnter, the next update must leave
    // the value alone, or it would wipe an activation that came later.
    a->SetBool("ActivateAbility", true);
    b.OnStateUpdate(*a, info, 0);
    EXPECT_TRUE(a->GetBool("ActivateAbility"));
}

TEST_F(PlayerAnimationTest, TheOwnPlayerTurningSharplyFromIdlePlaysTheTurningStates) {
    PlayerBaseEntity& me = rig.Of(0, 1);
    PlayerAnimationController* c = Attach(me, true);
    rig.hub.Step(1);
    // The turning states start from idle, so idle is confirmed before the moving flag is set.
    EXPECT_EQ(c->animator->GetInteger("State"), PlayerAnimationController::Idle);
    me.SetMoving(true);
    struct Case {
        float yaw;
        int32_t state;
    } cases[] = {{30, PlayerAnimationController::TurnPositive},  // still idle underneath
                 {10, PlayerAnimationController::TurnNegative},
                 {10, PlayerAnimationController::Moving},         // no turn: plain moving
                 {40, PlayerAnimationController::TurnPositive}};  // moving is never remembered: below full
                                                                  // speed a sharp turn turns again
    for (const auto& k : cases) {
        // The yaws are headings, not turns, and one step follows each. From 30 to 10 is a turn of
        // -20, from 10 to 10 is none, and from 10 to 40 is +30.
        me.transform()->SetRotation(glm::quat(glm::radians(glm::vec3(0, k.yaw, 0))));
        rig.hub.Step(1);
        EXPECT_EQ(c->animator->GetInteger("State"), k.state) << k.yaw;
    }
}

TEST_F(PlayerAnimationTest, AbilityAnimationsReplaceTheClipNamedByTheKey) {
    PlayerAnimationController* c = Attach(rig.Of(0, 1), true);
    // The same object that MakeGraph returned, seen through the animator; the cast would give null
    // for a plain controller.
    auto overrides = std::dynamic_pointer_cast<Animation::AnimatorOverrideController>(
        c->animator->runtimeAnimatorController());
    auto dash = std::make_shared<Animation::AnimationClip>("Dash", 0.3f);
    c->ApplyAbilityAnimations("ShootAlternativeUpLayer", {dash});
    EXPECT_EQ(overrides->Get("ShootAlternativeUpLayer"), dash);
    // Only the clip under the given key is exchanged; the other override keeps its clip.
    EXPECT_EQ(overrides->Get("ShootUpLayer"), shoot);
    // An unknown key changes nothing.
    c->ApplyAbilityAnimations("Nothing", {std::make_shared<Animation::AnimationClip>("X", 1.0f)});
    EXPECT_EQ(overrides->Get("ShootUpLayer"), shoot);
}

TEST_F(PlayerAnimationTest, ACopyFollowsTheReceivedAbilityStateOnItsLayers) {
    PlayerBaseEntity& remote = rig.Of(0, 2);
    PlayerAnimationController* c = nullptr;
    // The same wiring as in Attach, but with the ability lookup and the layer blocking in place
    // before the controller's first step.
    rig.On(0, [&] {
        auto* machine = remote.gameObject()->AddComponent<Animation::Animator>();
        machine->SetRuntimeAnimatorController(MakeGraph(shoot));
        c = remote.gameObject()->AddComponent<PlayerAnimationController>();
        c->animator = machine;
        c->entity = &remote;
        c->blockShootLayerWhenUseAbility = true;
        // A copy receives just the ability's name and an on/off flag, so it needs this lookup to
        // learn how the ability is animated. An unknown name gives nullopt.
        c->links.abilityByName =
            [](const std::string& name) -> std::optional<PlayerAnimationController::Ability> {
            if (name != "Dash") return std::nullopt;
            PlayerAnimationController::Ability a;
            a.haveActivateAbilityAnimation = a.lockInIdleState = true;
            return a;
        };
    });
    rig.hub.Step(1);
    c->ApplyAbilityAnimations("Dash", {});
    auto* a = c->animator.Get();
    // Raised by hand, as if the owner's message had arrived. No step follows before the checks, so
    // the listener itself must set the booleans and swap the layers: ability layer 3 to full
    // weight, shooting layer 2 to none.
    remote.networkController->AbilityActivationReceived.Raise("Dash", true);
    EXPECT_TRUE(a->GetBool("ActivateAbility"));
    EXPECT_TRUE(a->GetBool("BlockUsualShoot"));
    EXPECT_FLOAT_EQ(a->GetLayerWeight(3), 1);
    EXPECT_FLOAT_EQ(a->GetLayerWeight(2), 0);
    // Locked in idle: shooting does not change the state while the ability lasts.
    remote.SetShooting(true);
    rig.hub.Step(1);
    EXPECT_EQ(a->GetInteger("State"), PlayerAnimationController::Idle);
    // The shooting flag is still set, so once the lock is gone the next step goes from Idle to
    // Shooting without a new SetShooting call.
    remote.networkController->AbilityActivationReceived.Raise("Dash", false);
    rig.hub.Step(1);
    EXPECT_FLOAT_EQ(a->GetLayerWeight(3), 0);
    EXPECT_FLOAT_EQ(a->GetLayerWeight(2), 1);
    EXPECT_EQ(a->GetInteger("State"), PlayerAnimationController::Shooting);
}

// A controller on an object of its own outlives the entity (and the network controller) it listens
// to: its teardown must leave the destroyed ones alone.
TEST_F(PlayerAnimationTest, AControllerDestroyedAfterItsEntityLeavesTheGoneEntityAlone) {
    struct Case {
        int32_t owner;  // 2 is a copy: it also listens to the network controller
        bool immediate;
        Engine::GameObject* holder = nullptr;
        PlayerAnimationController* controller = nullptr;
    } cases[] = {{2, true}, {1, false}};
    // Taken once, because both the entities and the separate holders are created and destroyed in
    // client 0's world.
    Engine::World& w = rig.hub.World(0).world();
    for (auto& k : cases) {
        PlayerBaseEntity& e = rig.Of(0, k.owner);
        rig.On(0, [&] {
            k.holder = w.CreateGameObject("Animation");
            auto* machine = k.holder->AddComponent<Animation::Animator>();
            machine->SetRuntimeAnimatorController(MakeBase());
            k.controller = k.holder->AddComponent<PlayerAnimationController>();
            k.controller->animator = machine;
            k.controller->entity = &e;
        });
    }
    // Gives both controllers a frame in which to start and attach to their entities before these
    // are taken away.
    rig.hub.Step(1);
    for (auto& k : cases) {
        Engine::GameObject* go = rig.Of(0, k.owner).gameObject();
        rig.On(0, [&] {
            // The two rows cover both ways to go: DestroyImmediate removes the object during the
            // call, while Destroy needs the step below to take effect.
            if (k.immediate) {
                w.DestroyImmediate(go);
            } else {
                w.Destroy(go);
            }
        });
        if (!k.immediate) rig.hub.Step(1);
        // Nobody assigned this field; the reference itself reads as empty once its entity is
        // destroyed, which is what the teardown can rely on.
        EXPECT_FALSE(k.controller->entity) << k.owner;
        // The moment under test: the controller goes last and must not unsubscribe from objects
        // that no longer exist.
        rig.On(0, [&] { w.DestroyImmediate(k.holder); });
    }
    rig.hub.Step(1);
}

}  // namespace
