/*
 * Runs two clients in one process and checks, on client 0, that the parts of an assembled player
 * really reach each other: combat executions, camera, view, interface bars, buffs, analytics,
 * joystick. The fixture first brings up the local player and a copy of the other client's player,
 * and the tests then work on those two entities. A typical test builds an execution or raises a
 * match signal inside client 0's world scope, steps both worlds when the effect needs time, and
 * reads the result from the real component at the far end. Expected values are mostly measured
 * against a baseline read beforehand, so they hold whatever stats and sizes the assembled player
 * has. The match controller's start signal is raised by hand where a test needs a running match.
 */
#include <gtest/gtest.h>

#include "MatchClients.h"

#include <algorithm>
#include <filesystem>

#include "abilities/BuffsManager.h"
#include "analytics/GameModeInBattleAnalytics.h"
#include "bootstrap/Bootstrap.h"
#include "combat/CombatDamageableGetter.h"
#include "combat/CombatLinks.h"
#include "combat/CombatUnit.h"
#include "combat/feedback/CombatCameraSetSizeExecution.h"
#include "combat/feedback/CombatFeedbackLinks.h"
#include "combat/feedback/CombatPlayerAnimatorStopper.h"
#include "combat/feedback/CombatPlayerDamageEffectExecution.h"
#include "combat/marks/CombatEffectMarksController.h"
#include "combat/marks/EffectMark.h"
#include "combat/visibility/CombatSetInvisibleLocalExecution.h"
#include "combat/visuals/CombatSetAmmoBarColorExecution.h"
#include "combat/widgets/CombatAboveHeadEffectMarksV2ExcecutionController.h"
#include "combat/widgets/CombatAboveHeadProgressBar.h"
#include "combat/widgets/CombatEffectMarkUIHandler.h"
#include "match/controls/joystick/JoystickInput.h"
#include "match/hud/AboveHeadProgressBarUI.h"
#include "match/hud/AboveHeadUIContainer.h"
#include "match/hud/AmmoSlotUI.h"
#include "match/hud/ReloadBarUI.h"
#include "match/player/animation/PlayerAnimationController.h"
#include "match/player/camera/PlayerCameraController.h"
#include "match/player/control/PlayerController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "match/player/presentation/PlayerPresentation.h"
#include "match/player/targeting/PlayerTargetFindController.h"
#include "match/player/weapons/AmmoController.h"
#include "match/room/RealtimePlayerProperties.h"
#include "match/scene/GameController.h"
#include "matchbase/ITargetable.h"
#include "matchbase/InGameTargets.h"
#include "platform/animation/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/input/Input.h"
#include "platform/realtime/RealtimeClient.h"
#include "platform/realtime/RealtimeView.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Sprite.h"
#include "support/TestWorld.h"

using namespace Quillory::Match;
namespace CCS = CombatConstructionSystem;

namespace {

// Stands in for the getters that look a damageable up: it answers with whatever the test put in
// it, so the execution under test has no search to depend on.
class FixedDamageable : public CCS::CombatDamageableGetter {
  public:
    // Not owned, and null when the execution needs no target. Get reads it on each call, so a test
    // can point an execution that has already run at somebody else.
    CCS::IDamageable* target = nullptr;
    CCS::IDamageable* Get() override { return target; }
};

// A registered target that only stands somewhere.
class Crate : public Engine::Behaviour, public CCS::IDamageable, public ITargetable {
  public:
    // The position comes from the object's own transform, here and in AimPoint, so moving the
    // object moves the target with no further bookkeeping.
    Engine::Transform* mainTransform() const override { return transform(); }
    bool IsKilled() const override { return false; }
    std::string DamagableId() const override { return "crate"; }
    // The interface asks for a mutable pointer from a const method, hence the cast. It is well
    // defined because the component is created as a non-const object.
    CCS::IDamageable* Damageable() const override { return const_cast<Crate*>(this); }
    void EnableTargetMark(bool) override {}
    glm::vec3 AimPoint() const override { return transform()->position(); }
};

// Two clients started by the composition root on the realtime service: the match controller of
// client 0's match scene spawns its player through the configurator, client 1's player (the other
// team) appears on client 0 as a copy.
class PlayerPresentationWiringTest : public ::testing::Test {
  protected:
    // The order matters: both clients join before any player is looked for, and client 1's player
    // is made only once client 0 has spawned its own. A fatal failure here makes GoogleTest skip
    // the test body, so the bodies use the pointers without checking them again.
    void SetUp() override {
        ASSERT_TRUE(match.Ready());
        match.Add(2);
        ASSERT_TRUE(match.JoinMatch(0, "presentation", 1, "u1"));
        ASSERT_TRUE(match.Join(1, "presentation", 2, "u2"));
        gc = match.Controller(0);
        ASSERT_NE(gc, nullptr);
        ASSERT_TRUE(match.StepUntil([&] { return gc->IsLocalPlayerSpawned(); }, 30));
        {
            // Instantiate has to run with client 1's world as the current one. The braces end that
            // scope before the stepping below advances the worlds.
            Engine::World::Scope s(match.World(1).world());
            // The quaternion is written w first, so this is no rotation. The position is away from
            // the origin on both x and z.
            match.Client(1).Instantiate("Player", glm::vec3(5, 0, 5), glm::quat(1, 0, 0, 0), {false});
        }
        // The copy does not exist until the spawn has travelled to client 0, so the null test
        // comes first on each poll. Existing is not enough: the tests also need it initialized.
        ASSERT_TRUE(match.StepUntil([&] { return Copy("u2") && Copy("u2")->IsInitialized(); }, 30));
        me = gc->LocalPlayer();
        enemy = Copy("u2");
        ASSERT_TRUE(me && enemy);
    }
    Engine::World& world0() { return match.World(0).world(); }
    // Looks in client 0's world only, and gives null for a player that has not arrived there yet.
    PlayerBaseEntity* Copy(const std::string& id) { return match.Player(0, id); }
    // An ability-like unit of client 0 holding one execution; the getter, when asked for, yields
    // the given damageable.
    template <class T>
    T* Execution(CCS::IDamageable* target, FixedDamageable** getterOut = nullptr) {
        // The unit is the parent and the getter and execution are its children. Initialize comes
        // last, so it runs with the whole small tree already in place.
        auto* unit = world0().CreateGameObject("Ability")->AddComponent<CCS::CombatUnit>();
        auto* getter =
            world0().CreateGameObject("Getter", unit->transform())->AddComponent<FixedDamageable>();
        getter->target = target;
        // The caller still has to hand the getter to the execution. The helper can't, since the
        // execution types name that field differently: damageaableGetter, damageableGetter,
        // playerDamagableGetter.
        if (getterOut) *getterOut = getter;
        T* exec = world0().CreateGameObject("Exec", unit->transform())->AddComponent<T>();
        unit->Initialize();
        return exec;
    }

    // Holds the worlds the three raw pointers below point into, so those pointers are borrowed and
    // must not be used once their object is destroyed.
    Testing::MatchClients match;
    GameController* gc = nullptr;
    PlayerBaseEntity* me = nullptr;
    PlayerBaseEntity* enemy = nullptr;
};

TEST_F(PlayerPresentationWiringTest, TheKitFindsTheMatchsLocalPlayerAndCamera) {
    Engine::World::Scope s(world0());
    EXPECT_EQ(CCS::CombatLinks::LocalPlayerEntity(), me);
    PlayerCameraController* rig = PlayerCameraController::instance();
    ASSERT_TRUE(rig && rig->camera);
    ASSERT_EQ(CCS::CombatFeedbackLinks::PlayerCamera(), rig->camera);

    // A camera-size execution zooms the match camera and takes its time.
    auto* zoom = Execution<CCS::CombatCameraSetSizeExecution>(nullptr);
    const float before = rig->camera->orthographicSize();
    // A target relative to the current size guarantees a real change whatever size the camera
    // starts with. From 5, for example, it has to end at 7.
    zoom->newSize = before + 2;
    zoom->Execute(nullptr, nullptr);
    match.Step(2);
    // Two steps in, the size must lie strictly between start and goal. A jump straight to the goal
    // would fail the second check, and no movement would fail the first.
    EXPECT_GT(rig->camera->orthographicSize(), before);
    EXPECT_LT(rig->camera->orthographicSize(), before + 2);
    ASSERT_TRUE(match.StepUntil([&] { return !zoom->IsRunning(); }, 120));
    EXPECT_FLOAT_EQ(rig->camera->orthographicSize(), before + 2);

    // Without the match camera the kit has none.
    world0().DestroyImmediate(rig->gameObject());
    EXPECT_EQ(CCS::CombatFeedbackLinks::PlayerCamera(), nullptr);
}

TEST_F(PlayerPresentationWiringTest, InvisibilityHidesAnEnemyCompletelyAndTheLocalPlayerSeeThrough) {
    Engine::World::Scope s(world0());
    struct Case {
        PlayerBaseEntity* target;
        bool invisibleForMe;
        CharacterLook look;
    };
    // The execution's own unit is not the local player's: the full-hide flag then hides any other
    // team; the local player itself is drawn see-through unless the hide is for itself.
    const Case cases[] = {{enemy, false, CharacterLook::Hidden},
                          {me, false, CharacterLook::SeeThrough},
                          {me, true, CharacterLook::Hidden}};
    for (const Case& c : cases) {
        // The shipped character's main renderer is what hides.
        ASSERT_FALSE(c.target->characterView->playerMainRenderers.empty());
        // Taken before hiding, so the checks below watch one and the same renderer through the
        // hide and the return.
        Render::Renderer* renderer = c.target->characterView->MainRenderers().at(0);
        FixedDamageable* getter = nullptr;
        auto* hide = Execution<CCS::CombatSetInvisibleLocalExecution>(c.target, &getter);
        hide->damageaableGetter = getter;
        hide->state = true;
        hide->invisibleForMe = c.invisibleForMe;
        hide->Execute(nullptr, nullptr);
        auto* presentation = c.target->GetComponent<PlayerPresentation>();
        ASSERT_NE(presentation, nullptr);
        EXPECT_EQ(presentation->Look(), c.look) << c.target->PlayerId() << c.invisibleForMe;
        // Holds for both looks: a see-through player counts as invisible although its renderer
        // stays enabled, so this flag alone can't tell Hidden from SeeThrough.
        EXPECT_TRUE(c.target->characterView->IsInvisible());
        EXPECT_EQ(renderer->enabled(), c.look != CharacterLook::Hidden);
        // The undo is also what lets the cases share entities: the third case uses the local
        // player again and has to start from Shown.
        hide->Stop();
        EXPECT_EQ(presentation->Look(), CharacterLook::Shown);
        EXPECT_FALSE(c.target->characterView->IsInvisible());
        EXPECT_TRUE(renderer->enabled());
    }
}

TEST_F(PlayerPresentationWiringTest, FeedbackShakesThePlayerAndStopsItsAnimator) {
    Engine::World::Scope s(world0());
    // The shipped character has no state machine yet: give the view one.
    auto* animation = me->characterView->gameObject()->AddComponent<PlayerAnimationController>();
    // The animator is linked by hand, and the view gets the controller on the next line, because
    // the freeze below reaches the animator through the player's view.
    animation->animator = me->characterView->gameObject()->AddComponent<Animation::Animator>();
    me->characterView->animationController = animation;

    FixedDamageable* getter = nullptr;
    auto* shake = Execution<CCS::CombatPlayerDamageEffectExecution>(me, &getter);
    shake->damageableGetter = getter;
    // No other source for the duration is set up, so the default is what applies. The 0.5 must
    // turn up again in the logged line.
    shake->timeParametr.defaultValue = 0.5f;
    shake->Execute(nullptr, nullptr);
    auto* presentation = me->GetComponent<PlayerPresentation>();
    EXPECT_TRUE(presentation->IsShaking());
    EXPECT_TRUE(match.World(0).HasLineContaining("[PlayShakeEffect] time:0.5"));
    ASSERT_TRUE(match.StepUntil([&] { return !presentation->IsShaking(); }, 60));

    // The shared getter variable is overwritten with a new getter here. The shake execution keeps
    // its own, which still exists in the world.
    auto* freeze = Execution<CCS::CombatPlayerAnimatorStopper>(me, &getter);
    freeze->playerDamagableGetter = getter;
    freeze->Execute(nullptr, nullptr);
    EXPECT_FALSE(animation->animator->enabled());
    freeze->Stop();
    EXPECT_TRUE(animation->animator->enabled());
}

TEST_F(PlayerPresentationWiringTest, TheAboveHeadInterfaceAndTheAmmunitionBarFollowThePlayer) {
    Engine::World::Scope s(world0());
    for (PlayerBaseEntity* e : {me, enemy}) {
        auto* container = dynamic_cast<AboveHeadUIContainer*>(e->AboveHeadContainer());
        ASSERT_NE(container, nullptr) << e->PlayerId();
        EXPECT_EQ(container->Damageable(), e);
        ASSERT_TRUE(container->reloadBar);
        // Only the local player's own entity shows its ammunition bar.
        EXPECT_EQ(container->reloadBar->gameObject()->activeSelf(), e == me) << e->PlayerId();
    }
    // A progress-bar component bound to the player finds its bar by id.
    auto* bar =
        world0().CreateGameObject("Bar", me->transform())->AddComponent<CCS::CombatAboveHeadProgressBar>();
    // The component is bound to the player rather than to a widget, so the value has to find its
    // way through the player's above-head container.
    bar->Bind(me, nullptr);
    bar->SetVisible(true);
    // One of four gives a fill of 1 / 4 = 0.25, which is read back from the widget below.
    bar->SetValue(1, 4);
    auto* widget =
        dynamic_cast<AboveHeadProgressBarUI*>(me->AboveHeadContainer()->GetProgressBar("DamageableBar"));
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->IsVisible());
    EXPECT_FLOAT_EQ(widget->ForegroundFill(), 0.25f);

    // A mark widget under the player's container reacts to marks on that player only.
    auto* container = dynamic_cast<AboveHeadUIContainer*>(me->AboveHeadContainer());
    auto* marks = world0().CreateGameObject("Marks")->AddComponent<CCS::CombatEffectMarksController>();
    // The widget controller sits under the player's container and the handler under the
    // controller, and the links are then set by hand as well.
    auto* widgets = world0()
                        .CreateGameObject("MarkWidgets", container->transform())
                        ->AddComponent<CCS::CombatAboveHeadEffectMarksV2ExcecutionController>();
    auto* stun = world0()
                     .CreateGameObject("Stun", widgets->transform())
                     ->AddComponent<CCS::CombatEffectMarkUIHandler>();
    widgets->aboveHeadUiContainer = container;
    // The name is the key: it has to equal the name in the EffectMark added below, or the handler
    // would not hear of it.
    widgets->effectMarkEvents.push_back({"Stun", stun});
    // A value no count can have, so an untouched output can be told from a count of zero.
    float count = -1;
    marks->AddMarkLocal(enemy, nullptr, CCS::EffectMark("Stun", 2, CCS::CombatEffectType::Stun, false));
    stun->GetCombatParameterValue("MarksCount", count);
    EXPECT_EQ(count, -1.0f);  // not updated: the mark is on another player
    marks->AddMarkLocal(me, nullptr, CCS::EffectMark("Stun", 2, CCS::CombatEffectType::Stun, false));
    EXPECT_TRUE(stun->GetCombatParameterValue("MarksCount", count));
    // One mark was added to this player, so the count is 1. The mark on the enemy is not included,
    // and neither is the 2 passed to the mark taken for a count.
    EXPECT_EQ(count, 1.0f);

    // The health bar follows the player's health.
    me->ApplyDamage(me->MaxHealth() * 0.25f, nullptr, nullptr);
    match.Step(1);
    // Guards the comparison below: had the damage not landed, a full bar would match a ratio of 1
    // and prove nothing. With 75 of 100 health left, the fill must be 0.75.
    ASSERT_LT(me->CurrentHealth(), me->MaxHealth());
    EXPECT_NEAR(container->hpBar->ForegroundFill(), me->CurrentHealth() / me->MaxHealth(), 1e-5f);
    EXPECT_LT(container->hpBar->ForegroundFill(), 1.0f);

    // The ammunition bar was bound by the controller's ammunition set-up and shows every slot.
    auto* ammo = me->GetComponent<AmmoController>();
    ReloadBarUI* reload = container->reloadBar.Get();
    ASSERT_EQ(reload->Bound(), ammo);
    ASSERT_EQ(reload->Slots().size(), ammo->Slots().size());
    ASSERT_GE(reload->Slots().size(), 2u);
    // Spending the full capacity leaves nothing in any slot, which also sets up the refused shot
    // below.
    ammo->Spend(ammo->Capacity());
    for (const auto& slot : reload->Slots()) EXPECT_FLOAT_EQ(slot->barTexture->fillAmount(), 0.0f);
    EXPECT_FALSE(ammo->TryUse(ammo->ShotCost()));
    // The blink is the bar's answer to the refused shot: one refusal, one blink, and none from the
    // spending before it.
    EXPECT_EQ(reload->BlinkCount(), 1);

    // The kit's ammunition-bar colour reaches the real bar, and its reset paints it back.
    const Render::Color red{1, 0, 0, 1};
    // Read before painting, because it is the colour the reset has to bring back.
    const Render::Color before = reload->SlotColor(false);
    FixedDamageable* getter = nullptr;
    auto* paint = Execution<CCS::CombatSetAmmoBarColorExecution>(me, &getter);
    paint->damageableGetter = getter;
    paint->colorTo = red;
    paint->needReturnColorOnReset = true;
    paint->Execute(nullptr, nullptr);
    EXPECT_FLOAT_EQ(reload->Slots().front()->CanShootColor().g, 0.0f);
    EXPECT_FLOAT_EQ(reload->SlotColor(false).r, 1.0f);
    // Stopping is the reset here. The colour returns because needReturnColorOnReset was set above.
    paint->Stop();
    EXPECT_FLOAT_EQ(reload->SlotColor(false).g, before.g);
    // A copy has no bar to paint: nothing happens.
    getter->target = enemy;
    // The same execution now gets the enemy from its getter. Had the colour gone to the local
    // player again, the green of its bar would read 0 below.
    paint->Execute(nullptr, nullptr);
    EXPECT_FLOAT_EQ(reload->SlotColor(false).g, before.g);
}

// Buffs the buffs manager holds reach the real local player: its stats, its ammunition set-up (the
// fill kept) and its target finder's reach.
TEST_F(PlayerPresentationWiringTest, BuffsReachTheLocalPlayersStatsAmmunitionAndTargetFinder) {
    Engine::World::Scope s(world0());
    auto buffs = Quillory::Abilities::BuffsManager::Of(world0());
    auto* ammo = me->GetComponent<AmmoController>();
    auto* finder = me->GetComponent<PlayerTargetFindController>();
    ASSERT_TRUE(ammo && finder);
    // The baselines must be read before the first buff, since the checks below are all multiples
    // of them.
    const float cost = ammo->ShotCost(), fill = ammo->CurrentAmmoCount(), reach = finder->TargetFindDistanceSqr();
    const float health = me->MaxHealth();
    auto buff = [](Quillory::Abilities::BuffType type, float multiplier) {
        Quillory::Abilities::Buff b;
        b.buffType = type;
        b.buffID = "test";
        b.multiplier = multiplier;
        // Not temporary, so no buff runs out while the checks are being made.
        b.isTemporary = false;
        return b;
    };
    // The returned number is kept because RemoveBuff takes it later. The test counts a negative
    // one as a refusal.
    const int32_t shot = buffs.ApplyBuff(me, buff(Quillory::Abilities::BuffType::AmmoForShoot, 2));
    ASSERT_GE(shot, 0);
    EXPECT_FLOAT_EQ(ammo->ShotCost(), 2 * cost);
    // The price of a shot doubles but the amount held does not change: setting the ammunition up
    // again must neither refill nor rescale it.
    EXPECT_FLOAT_EQ(ammo->CurrentAmmoCount(), fill);
    ASSERT_GE(buffs.ApplyBuff(me, buff(Quillory::Abilities::BuffType::TargetingDistance, 1.5f)), 0);
    // The finder keeps its reach squared, so a factor of 1.5 on the distance shows up as 1.5 * 1.5
    // = 2.25.
    EXPECT_FLOAT_EQ(finder->TargetFindDistanceSqr(), 2.25f * reach);
    ASSERT_GE(buffs.ApplyBuff(me, buff(Quillory::Abilities::BuffType::MaxHealth, 1.2f)), 0);
    EXPECT_FLOAT_EQ(me->MaxHealth(), 1.2f * health);
    // Removes one buff out of the three applied. The shot must cost exactly the baseline again,
    // with the other two still held.
    buffs.RemoveBuff(shot);
    EXPECT_FLOAT_EQ(ammo->ShotCost(), cost);
}

// The local player's death counts in the match's in-battle analytics, which a match start clears.
TEST_F(PlayerPresentationWiringTest, TheLocalPlayersDeathCountsInTheInBattleAnalytics) {
    Engine::World::Scope s(world0());
    auto& analytics = Quillory::Analytics::GameModeInBattleAnalytics::Instance();
    // Clears the counters first. They live in a shared instance, and the exact comparison below
    // would fail on a death left over from before.
    GameController::S().matchStarted.Raise();
    me->Kill();
    EXPECT_EQ(analytics.Snapshot()["deaths"], Engine::Json::parse(R"({"Player": 1})"));
    GameController::S().matchStarted.Raise();
    EXPECT_TRUE(analytics.Snapshot()["deaths"].empty());
}

// The local player's arrow shows when the match starts and hides after 3 s of game time, once.
TEST_F(PlayerPresentationWiringTest, TheStartArrowShowsOverTheLocalPlayerForThreeSeconds) {
    Engine::World::Scope s(world0());
    auto* mine = dynamic_cast<AboveHeadUIContainer*>(me->AboveHeadContainer());
    auto* theirs = dynamic_cast<AboveHeadUIContainer*>(enemy->AboveHeadContainer());
    ASSERT_TRUE(mine && mine->startGameArrowObj && theirs && theirs->startGameArrowObj);
    EXPECT_FALSE(mine->startGameArrowObj->activeSelf());
    GameController::S().matchStarted.Raise();
    match.Step(1);
    EXPECT_TRUE(mine->startGameArrowObj->activeSelf());
    EXPECT_EQ(mine->StartArrowTween(), "show");
    // The enemy's copy hears the same signal in the same world, so this shows that the arrow
    // depends on being the local player.
    EXPECT_FALSE(theirs->startGameArrowObj->activeSelf());
    // Taken one step after the signal, so the measured time can fall slightly short of 3 s. The
    // tolerance of 0.1 s covers that and the step in which the arrow hides.
    const float shown = Engine::Time::time();
    ASSERT_TRUE(match.StepUntil([&] { return !mine->startGameArrowObj->activeSelf(); }, 600));
    EXPECT_NEAR(Engine::Time::time() - shown, 3.0f, 0.1f);
    EXPECT_EQ(mine->StartArrowTween(), "hide");
    // The entity heard the start once: a second signal shows nothing.
    GameController::S().matchStarted.Raise();
    match.Step(2);
    EXPECT_FALSE(mine->startGameArrowObj->activeSelf());
}

TEST_F(PlayerPresentationWiringTest, JoystickTouchesMoveTheLocalPlayerThroughItsController) {
    Engine::World::Scope s(world0());
    JoystickInput* joystick = JoystickInput::Instance();
    ASSERT_NE(joystick, nullptr);
    auto* controller = me->GetComponent<PlayerController>();
    // The link has to exist in both directions: the controller reads the stick, and the stick
    // knows whose it is.
    ASSERT_EQ(controller->joystick, joystick);
    ASSERT_EQ(joystick->LocalPlayer(), me);
    // Hidden until the match starts (the room's start signal is not part of this test).
    EXPECT_FALSE(joystick->IsEnabled());
    GameController::S().matchStarted.Raise();
    ASSERT_TRUE(joystick->IsEnabled());

    const glm::vec3 start = me->transform()->position();
    // Touch positions are worked out from the stick's own layout in pixels, so the test does not
    // depend on a screen size.
    const glm::vec2 base = joystick->Joystick().BaseCentrePx();
    const float r = joystick->Joystick().StickRadiusPx();
    auto& input = Platform::Input::Of(world0());
    // The press gets a step of its own before the drag, so the stick sees a touch that began on
    // its base and then moved.
    input.BeginTouch(1, base);
    match.Step(1);
    // Nine tenths of the radius stays inside the stick's travel: with a radius of 100 px the
    // finger moves 90 px straight up.
    input.MoveTouch(1, base + glm::vec2(0, 0.9f * r));
    match.Step(30);
    EXPECT_TRUE(joystick->IsHeld());
    EXPECT_TRUE(me->MovingFlag());
    EXPECT_TRUE(me->IsMoving());
    EXPECT_GT(controller->CurrentSpeed(), 0.0f);
    const glm::vec3 moved = me->transform()->position() - start;
    // Up the screen is forward in the world.
    EXPECT_GT(moved.z, 0.5f);
    EXPECT_NEAR(moved.x, 0.0f, 0.05f);

    input.EndTouch(1);
    match.Step(2);
    EXPECT_FALSE(joystick->IsInputAcive());
    EXPECT_FALSE(me->IsMoving());
    EXPECT_FLOAT_EQ(controller->CurrentSpeed(), 0.0f);
    // Measured after the speed has reached zero. The five steps that follow would show any drift.
    const glm::vec3 stopped = me->transform()->position();
    match.Step(5);
    EXPECT_NEAR(glm::distance(me->transform()->position(), stopped), 0.0f, 1e-4f);

    // A killed local player lets go of the stick and switches it off.
    input.BeginTouch(2, base);
    match.Step(1);
    input.MoveTouch(2, base + glm::vec2(0.9f * r, 0));
    // This touch is never ended, so the release seen below can only come from the death.
    match.Step(2);
    ASSERT_TRUE(joystick->IsInputAcive());
    // No step follows: the stick has to be let go and switched off within the call itself.
    me->Kill();
    EXPECT_FALSE(joystick->IsInputAcive());
    EXPECT_FALSE(joystick->IsEnabled());
}

TEST_F(PlayerPresentationWiringTest, TheStickFadesWhileATargetStandsUnderItOnScreen) {
    Engine::World::Scope s(world0());
    GameController::S().matchStarted.Raise();
    JoystickController& stick = JoystickInput::Instance()->Joystick();
    // The rig settles on the player first.
    const Render::Camera* camera = PlayerCameraController::instance()->camera.Get();
    // Far away from any real position, so the first poll can't be mistaken for a camera at rest.
    glm::vec3 last{1e9f};
    ASSERT_TRUE(match.StepUntil(
        [&] {
            const glm::vec3 now = camera->transform()->position();
            // At rest means less than 1e-4 units between two polls in a row. The crate is placed
            // through this camera, so a rig still moving would carry the stick's base off it.
            const bool still = glm::distance(now, last) < 1e-4f;
            last = now;
            return still;
        },
        600));
    EXPECT_FLOAT_EQ(stick.Opacity(), 1.0f);

    // A target placed where the player camera sees the stick's base.
    const Render::Ray ray = camera->ScreenPointToRay(glm::vec3(stick.BaseCentrePx(), 0));
    auto* crate = world0().CreateGameObject("Crate")->AddComponent<Crate>();
    // Points along this ray fall on the same screen point, so the distance of 1 is free to choose.
    // What counts is that the crate appears right at the stick's base.
    crate->transform()->SetPosition(ray.GetPoint(1.0f));
    InGameTargets::Instance()->AddTargetable(*crate);
    match.Step(10);
    const float dt = Engine::Time::deltaTime();
    // Opacity falls by 2 per second. With steps of 1/60 s, ten of them take off about 0.33 and
    // leave 0.67; the tolerance is one step's worth of fading.
    EXPECT_NEAR(stick.Opacity(), 1.0f - 2.0f * 10 * dt, 2.0f * dt);
    match.Step(60);
    // The fade stops at 0.3. Going from 1 to 0.3 at 2 per second takes 0.35 s, about 21 steps of
    // 1/60 s, so 60 more are ample.
    EXPECT_FLOAT_EQ(stick.Opacity(), 0.3f);
    // The crate itself stays where it is. Taking it off the list of targets is enough to bring the
    // stick back to full opacity.
    InGameTargets::Instance()->RemoveTargetable(*crate);
    match.Step(60);
    EXPECT_FLOAT_EQ(stick.Opacity(), 1.0f);
}

}  // namespace
