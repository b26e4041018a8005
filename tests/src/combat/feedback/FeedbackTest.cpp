#include "../CombatFixture.h"
#include "combat/CombatDamageableGetter.h"
#include "combat/ICombatPlayerEntity.h"
#include "combat/feedback/AbilityAnimationOverrides.h"
#include "combat/feedback/CombatAnimatorInstanceGetter.h"
#include "combat/feedback/CombatCameraSetSizeExecution.h"
#include "combat/feedback/CombatFeedbackLinks.h"
#include "combat/feedback/CombatPlayAnimationExecution.h"
#include "combat/feedback/CombatPlayerAnimationExecution.h"
#include "combat/feedback/CombatPlayerAnimatorStopper.h"
#include "combat/feedback/CombatPlayerDamageEffectExecution.h"
#include "combat/feedback/CombatResetTweenersExecution.h"
#include "combat/feedback/CombatSoundExecution.h"
#include "combat/feedback/CombatStartTweenersExecution.h"
#include "combat/feedback/CombatTapticExecution.h"
#include "combat/feedback/ICombatPlayerPresentation.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorOverrideController.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/services/ImpactFeedback.h"
#include "platform/tween/TweenPosition.h"
#include "support/StubPlayerEntity.h"

using namespace CombatTesting;

namespace {

class FakePlayer : public FakeActor, public Testing::StubPlayerEntity, public ICombatPlayerPresentation {
public:
    // Keeps the presentation calls in the order they arrive, so a test can check sequence as well
    // as count.
    std::vector<std::string> calls;
    int32_t PlayerTeam() const override { return 0; }
    std::string PlayerId() const override { return id; }
    void PlayShakeEffect(float seconds) override { calls.push_back("shake:" + std::to_string(seconds)); }
    void PlayAlternativeDeactivation() override { calls.push_back("alternative"); }
    void SetAnimatorEnabled(bool on) override { calls.push_back(on ? "animator:on" : "animator:off"); }
};

class Fixed : public CombatDamageableGetter {
public:
    // Can be changed between two calls, which lets a test imitate a getter whose answer moves to
    // another target.
    IDamageable* target = nullptr;
    IDamageable* Get() override { return target; }
};

class FeedbackTest : public CombatTest {
protected:
    // The position is not arbitrary: the looping sound test expects its instance at exactly (2, 0,
    // 3).
    FakePlayer* Player(const std::string& name = "Player") {
        auto* p = Make(name)->AddComponent<FakePlayer>();
        p->transform()->SetPosition({2, 0, 3});
        return p;
    }
    // Puts the execution under the unit's own object. Tests call this before the unit's
    // Initialize, or run Initialize again afterwards.
    template <class T>
    T* On(CombatUnit* unit, const std::string& name = "Exec") {
        return Add<T>(name, unit->gameObject());
    }
    Audio::AudioSystem& audio() { return Audio::AudioSystem::Current(); }
};

TEST_F(FeedbackTest, ALoopingSoundKeepsOneInstanceUntilReset) {
    FakePlayer* player = Player();
    auto* sound = On<CombatSoundExecution>(player);
    sound->soundEventPath = "event:/Combat/Beam";
    sound->needLoop = true;
    sound->useSpecialCharacterParameter = true;
    sound->specialCharacterParameter = 4;
    sound->stopMode = Audio::StopMode::AllowFadeout;
    player->Initialize();

    sound->Execute(nullptr, nullptr);
    tw.Step(1);
    // The second run finds the loop already playing and must not create another instance, so the
    // Create count stays at 1.
    sound->Execute(nullptr, nullptr);
    EXPECT_EQ(audio().Count(Audio::AudioOp::Create, "event:/Combat/Beam"), 1);
    EXPECT_EQ(audio().ParameterOf(sound->CurrentInstance(), "Characters"), 4.0f);
    EXPECT_EQ(audio().PositionOf(sound->CurrentInstance()), glm::vec3(2, 0, 3));  // follows the player
    // The id is saved before Stop, because the instance is released there and the next run gets a
    // new one.
    const uint64_t first = sound->CurrentInstance().Id();

    sound->Stop();
    // AllowFadeout selects the fading stop. Release must follow as well, otherwise the instance
    // would be kept after it fell silent.
    EXPECT_EQ(audio().Count(Audio::AudioOp::StopFadeout, "event:/Combat/Beam"), 1);
    EXPECT_EQ(audio().Count(Audio::AudioOp::Release, "event:/Combat/Beam"), 1);
    sound->Execute(nullptr, nullptr);
    EXPECT_EQ(audio().Count(Audio::AudioOp::Create, "event:/Combat/Beam"), 2);
    EXPECT_NE(sound->CurrentInstance().Id(), first);
}

TEST_F(FeedbackTest, SoundModesAndTheCharactersParameter) {
    FakePlayer* player = Player();
    auto* plainUnit = Make("Turret")->AddComponent<CombatUnit>();
    plainUnit->transform()->SetPosition({9, 0, 0});

    auto* atPoint = On<CombatSoundExecution>(player, "AtPoint");
    atPoint->soundEventPath = "event:/Combat/Hit";
    atPoint->useStartStopSound = true;
    // In this mode the sound is placed once at a point and released right after its start, so the
    // execution has nothing left to stop later.
    atPoint->playAtPoint = true;
    atPoint->useSpecialCharacterParameter = true;
    atPoint->specialCharacterParameter = 2;
    player->Initialize();
    atPoint->Execute(nullptr, nullptr);
    EXPECT_EQ(audio().Count(Audio::AudioOp::Start, "event:/Combat/Hit"), 1);
    EXPECT_EQ(audio().Count(Audio::AudioOp::Release, "event:/Combat/Hit"), 1);  // plays to its end alone
    EXPECT_EQ(audio().Count(Audio::AudioOp::Place, "event:/Combat/Hit"), 1);
    atPoint->Stop();
    EXPECT_EQ(audio().Count(Audio::AudioOp::StopImmediate, "event:/Combat/Hit"), 0);  // not stopped by reset

    // A unit that is no player: no place, and "Characters" reads 0.
    auto* turret = On<CombatSoundExecution>(plainUnit, "Turret");
    turret->soundEventPath = "event:/Combat/Turret";
    turret->useStartStopSound = true;
    plainUnit->Initialize();
    // The turret's unit is a plain CombatUnit, so there is no player to attach the sound to, and
    // the parameter falls back to 0 without an error.
    turret->Execute(nullptr, nullptr);
    EXPECT_FLOAT_EQ(turret->LastCharactersValue(), 0.0f);
    EXPECT_EQ(audio().Count(Audio::AudioOp::Attach, "event:/Combat/Turret"), 0);

    // Neither loop nor start-stop: one shot at the execution's own position.
    auto* shot = On<CombatSoundExecution>(plainUnit, "Shot");
    shot->soundEventPath = "event:/Combat/Shot";
    shot->transform()->SetPosition({1, 1, 1});
    // Initialize runs a second time because this execution was added after the first one.
    plainUnit->Initialize();
    shot->Execute(nullptr, nullptr);
    ASSERT_EQ(audio().Count(Audio::AudioOp::OneShot, "event:/Combat/Shot"), 1);
    // Reading the last record works because the one-shot is the latest audio operation. Its
    // position is the execution's own (1, 1, 1) and not the unit's (9, 0, 0).
    EXPECT_EQ(audio().records().back().position, glm::vec3(1, 1, 1));
}

TEST_F(FeedbackTest, HapticsOnlyForTheLocalPlayer) {
    auto& impact = Services::ImpactFeedback::Current();
    // With haptics available, an empty impulse list after the remote run comes from the player not
    // being local.
    impact.available = true;
    FakePlayer* local = Player("Local");
    local->localPlayer = true;
    FakePlayer* remote = Player("Remote");
    auto* mine = On<CombatTapticExecution>(local);
    mine->tapticForce = TapticForce::Light;
    auto* theirs = On<CombatTapticExecution>(remote);
    local->Initialize();
    remote->Initialize();
    // The remote player goes first, while the list is still empty, so any impulse found there
    // would be its own.
    theirs->Execute(nullptr, nullptr);
    EXPECT_TRUE(impact.impulses.empty());
    mine->Execute(nullptr, nullptr);
    ASSERT_EQ(impact.impulses.size(), 1u);
    EXPECT_EQ(impact.impulses[0].style, Services::ImpactStyle::Light);
}

TEST_F(FeedbackTest, CameraSizeChangeTakesItsTimeAndResetsBack) {
    auto* unit = Make("Unit")->AddComponent<CombatUnit>();
    auto* exec = On<CombatCameraSetSizeExecution>(unit);
    unit->Initialize();
    // The camera is looked up through a hook when the execution runs. Without one the run ends at
    // once and leaves nothing running.
    exec->Execute(nullptr, nullptr);  // no player camera: nothing
    EXPECT_FALSE(exec->IsRunning());

    auto* camera = Make("Camera")->AddComponent<Render::Camera>();
    camera->SetOrthographicSize(8.0f);
    // The lambda holds a plain pointer, so the camera has to live as long as the hook may be
    // called.
    CombatFeedbackLinks::Hooks().playerCamera = [camera] { return camera; };
    exec->Execute(nullptr, nullptr);
    tw.Step(1);
    const float dt = Engine::Time::deltaTime();
    ASSERT_GT(dt, 0.0f);
    // Derives the frame count from the real step length. At 60 frames per second that is 0.4 * 60
    // = 24, and the added 0.5 rounds to the nearest frame instead of cutting off.
    const int frames = static_cast<int>(0.4f / dt + 0.5f);  // 2 units at 5 per second
    // Together with the single step above this makes 22 of 24 frames, which puts the size near
    // 9.83. Three more frames pass the end, where the size must settle on exactly 10 and not
    // overshoot.
    tw.Step(frames - 3);
    EXPECT_TRUE(exec->IsRunning());
    EXPECT_LT(camera->orthographicSize(), 10.0f);
    tw.Step(3);
    EXPECT_FALSE(exec->IsRunning());
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 10.0f);

    exec->Stop();  // back to 8 at the same speed
    // The way back is gradual too: after 22 frames the size is about 8.17, and it reaches 8 within
    // the next three.
    tw.Step(frames - 2);
    EXPECT_GT(camera->orthographicSize(), 8.0f);
    tw.Step(3);
    EXPECT_FALSE(exec->IsRunning());
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 8.0f);
}

TEST_F(FeedbackTest, TweensContinueUnlessResetToStart) {
    auto* unit = Make("Unit")->AddComponent<CombatUnit>();
    auto* tween = Make("Banner")->AddComponent<Tweening::TweenPosition>();
    tween->duration = 1.0f;
    // Disabled so that the tween does not advance before the start execution switches it on.
    tween->SetEnabled(false);
    auto* start = On<CombatStartTweenersExecution>(unit, "Start");
    start->tweeners.push_back(tween);
    auto* rewind = On<CombatResetTweenersExecution>(unit, "Rewind");
    rewind->tweeners.push_back(tween);
    unit->Initialize();

    start->Execute(nullptr, nullptr);
    tw.Step(30);
    // After 30 frames of a one-second tween the factor is around 0.5. The looser bound of 0.3 only
    // guards against a tween that never started.
    const float halfway = tween->tweenFactor();
    ASSERT_GT(halfway, 0.3f);
    start->Execute(nullptr, nullptr);  // continues from where it is
    EXPECT_GE(tween->tweenFactor(), halfway);

    // With this flag the same Execute rewinds before playing, so the factor drops below the saved
    // one.
    start->needResetToStart = true;
    start->Execute(nullptr, nullptr);
    EXPECT_LT(tween->tweenFactor(), halfway);
    tw.Step(10);
    rewind->Execute(nullptr, nullptr);
    EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.0f);
    tw.Step(10);
    // Stopping after the rewind must leave the factor at 0 rather than bring back the earlier
    // progress.
    start->Stop();
    EXPECT_FLOAT_EQ(tween->tweenFactor(), 0.0f);
}

TEST_F(FeedbackTest, PlayerShakeAnimationCommandsAndStopper) {
    FakePlayer* player = Player();
    auto* target = Add<Fixed>("Target", player->gameObject());
    target->target = player;
    auto* shake = On<CombatPlayerDamageEffectExecution>(player, "Shake");
    shake->damageableGetter = target;
    // No other source for the time is set, so the default value is what reaches the player.
    shake->timeParametr.defaultValue = 0.25f;
    // This execution gets no getter, yet its call lands on the player whose unit it sits under.
    auto* anim = On<CombatPlayerAnimationExecution>(player, "Alt");
    auto* stopper = On<CombatPlayerAnimatorStopper>(player, "Freeze");
    stopper->playerDamagableGetter = target;
    player->Initialize();

    shake->Execute(nullptr, nullptr);
    anim->Execute(nullptr, nullptr);
    stopper->Execute(nullptr, nullptr);
    stopper->Stop();
    // The expected text goes through the same to_string as the recorded one, so both carry the
    // same formatting of the float.
    EXPECT_EQ(player->calls,
              (std::vector<std::string>{"shake:" + std::to_string(0.25f), "alternative", "animator:off", "animator:on"}));

    // A damageable that is no player is passed over.
    auto* other = Make("Crate")->AddComponent<FakeTarget>();
    target->target = other;
    shake->Execute(nullptr, nullptr);
    // Still the four calls from before: the crate received no shake, and the shake did not fall
    // back to the owning player.
    EXPECT_EQ(player->calls.size(), 4u);
}

// The reset thaws the player the stopper froze, even when the getter yields another by then (a
// target that changed during the stun), and an ability destroyed mid-freeze thaws it too.
TEST_F(FeedbackTest, TheStopperThawsThePlayerItFrozeWhateverTheGetterYieldsLater) {
    FakePlayer* caster = Player("Caster");
    FakePlayer* first = Player("First");
    FakePlayer* second = Player("Second");
    auto* target = Add<Fixed>("Target", caster->gameObject());
    target->target = first;
    auto* stopper = On<CombatPlayerAnimatorStopper>(caster, "Freeze");
    stopper->playerDamagableGetter = target;
    caster->Initialize();

    stopper->Execute(nullptr, nullptr);
    // The getter changes between freeze and thaw. If Stop asked it again, the second player would
    // be thawed and the first would stay frozen.
    target->target = second;
    stopper->Stop();
    EXPECT_EQ(first->calls, (std::vector<std::string>{"animator:off", "animator:on"}));
    EXPECT_TRUE(second->calls.empty());

    stopper->Execute(nullptr, nullptr);
    // No Stop is called here, so the thaw has to come from the destruction itself, and the
    // immediate form makes it visible to the next line.
    tw.world().DestroyImmediate(stopper->gameObject());
    EXPECT_EQ(second->calls, (std::vector<std::string>{"animator:off", "animator:on"}));
}

TEST_F(FeedbackTest, PlayAnimationNeedsItsGetter) {
    auto* unit = Make("Unit")->AddComponent<CombatUnit>();
    auto* exec = On<CombatPlayAnimationExecution>(unit);
    exec->stateName = "Hit";
    unit->Initialize();
    exec->Execute(nullptr, nullptr);
    // A missing getter is reported with a single error and the run carries on without crashing.
    EXPECT_EQ(ErrorsContaining("_animatorGetter is null!"), 1);
}

}  // namespace


TEST(AbilityAnimationOverridesTest, TheKeyIsComparedByItsNameText) {
    using namespace Animation;
    auto base = std::make_shared<AnimatorController>();
    base->AddState("Dash", std::make_shared<AnimationClip>("Dash", 1.0f));
    // The clip's name differs from its state's name, and the override is looked up below by the
    // name of the clip.
    base->AddState("Shoot", std::make_shared<AnimationClip>("ShootUpLayer", 0.5f));
    AnimatorOverrideController overrides(base);
    auto dash = std::make_shared<AnimationClip>("HeroDash", 0.7f);
    // The null entry is passed over and the clip after it is used. The result is the number of
    // replaced clips, here 1.
    EXPECT_EQ(CombatConstructionSystem::AbilityAnimationOverrides::Apply(overrides, "Dash", {nullptr, dash}), 1);
    EXPECT_EQ(overrides.Get("Dash"), dash);
    EXPECT_EQ(overrides.Get("ShootUpLayer"), nullptr);
    // No clip is called Blink, so nothing matches and the count is 0.
    EXPECT_EQ(CombatConstructionSystem::AbilityAnimationOverrides::Apply(overrides, "Blink", {dash}), 0);
    // An empty list counts 0 and must not clear the replacement made earlier.
    EXPECT_EQ(CombatConstructionSystem::AbilityAnimationOverrides::Apply(overrides, "Dash", {}), 0);
    EXPECT_EQ(overrides.Get("Dash"), dash);  // the pairs come back unchanged
}
