/*
 * Drives the checker that notices taps on the wrong enemy and shows new players a reminder. The
 * tests register taps with a hand-built Situation and then advance time through Tick, so the burst
 * rules, message choice and timers run without a real match. The last two tests take the route the
 * joystick uses, through IJoystickTapHint and JoystickTapHintService, first with a bare joystick
 * and then with the in-match interface. The number of times the message was shown is read through
 * a static function, so it belongs to no single checker.
 */
#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "bootstrap/Bootstrap.h"
#include "match/controls/joystick/IJoystickTapHint.h"
#include "match/controls/joystick/JoystickInput.h"
#include "modes/hud/InGameUI.h"
#include "platform/engine/Resources.h"
#include "platform/localisation/Localization.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Label.h"
#include "tutorial/JoystickTapHintService.h"
#include "tutorial/WrongEnemyTapChecker.h"

namespace {

using Quillory::WrongEnemyTapChecker;
using Situation = WrongEnemyTapChecker::Situation;

// The second value says whether there is a target, the third separates new players (0) from
// veterans (5), and the fourth says the spam banner is showing. With the first value false, a tap
// is not stored even when there is a target.
const Situation kNewPlayerAiming{true, true, 0, false};
const Situation kVeteranAiming{true, true, 5, false};

class WrongEnemyTapCheckerTest : public TutorialFixture {
public:
    // Builds a checker on its own object with small limits that the tests can reach by hand: three
    // taps, and a distance of 100. The subscription is detached from its temporary handle and goes
    // on counting after this returns. A test that calls this several times has each of its
    // checkers add to the same counter.
    WrongEnemyTapChecker* Checker() {
        auto* c = tw.world().CreateGameObject("Checker")->AddComponent<WrongEnemyTapChecker>();
        c->maxSumDistance = 100.0f;
        c->tapCountWhenCheck = 3;
        c->WrongTapDetected.Add(Engine::EventKey::Of(this), [this] { ++detected; }).Detach();
        return c;
    }
    // Counts detections, not messages: a detection may raise this while the message stays hidden.
    int detected = 0;
};

}  // namespace

// The store holds ten taps. An eleventh does not extend it but takes over slot 0, with its age
// starting again from zero, so slot order stops being age order.
TEST_F(WrongEnemyTapCheckerTest, AFullStoreReusesTheFirstEntryAndOldTapsAgeOut) {
    WrongEnemyTapChecker* c = Checker();
    // A count of 100 is out of reach here, so no burst is detected that could empty the store
    // during the test.
    c->tapCountWhenCheck = 100;
    for (int i = 0; i < 10; ++i) {
        c->RegisterTap({i * 50.0f, 0.0f}, kNewPlayerAiming);
        c->Tick(0.05f, kNewPlayerAiming);
    }
    c->RegisterTap({999.0f, 0.0f}, kNewPlayerAiming);
    ASSERT_EQ(c->TapPositions().size(), 10u);
    EXPECT_EQ(c->TapPositions()[0].x, 999.0f);
    EXPECT_EQ(c->TapAges()[0], 0.0f);
    EXPECT_EQ(c->TapPositions()[1].x, 50.0f);
    // The second entry is now the oldest (0.45 s); past the one second it is dropped, entry 0 stays.
    c->Tick(0.58f, kNewPlayerAiming);
    // Entry 1 reaches 0.45 + 0.58 = 1.03 s and goes, while entry 2 reaches 0.40 + 0.58 = 0.98 s
    // and moves down into its place with x = 100.
    EXPECT_EQ(c->TapPositions().size(), 9u);
    EXPECT_EQ(c->TapPositions()[0].x, 999.0f);
    EXPECT_EQ(c->TapPositions()[1].x, 100.0f);
    // Without a target (nor an empty-ground tap) nothing is kept.
    c->Tick(0.0f, Situation{true, false, 0, false});
    // No time passed in that Tick, so it was the lost target and not age that emptied the store.
    EXPECT_TRUE(c->TapPositions().empty());
    c->RegisterTap({1.0f, 1.0f}, Situation{false, true, 0, false});
    EXPECT_TRUE(c->TapPositions().empty());
}

// Detection and display are separate results. A tight burst raises the event for everyone, but a
// veteran or a visible spam banner keeps the message hidden and the shown count unchanged.
TEST_F(WrongEnemyTapCheckerTest, ABurstQualifiesOnlyWhenTightEnoughAndTheMessageGoesToNewPlayersOnly) {
    struct Case {
        const char* name;
        std::vector<float> xs;  // taps along a line
        Situation situation;
        int detected;
        bool shown;
    };
    // The tight burst spans 20 against a limit of 100. The spread one has gaps of 50 + 50 = 100,
    // and reaching the limit already disqualifies it.
    const std::vector<Case> cases = {
        {"tight burst", {0, 10, 20}, kNewPlayerAiming, 1, true},
        {"too few taps", {0, 10}, kNewPlayerAiming, 0, false},
        {"spread exactly at the limit", {0, 50, 100}, kNewPlayerAiming, 0, false},
        {"veteran", {0, 10, 20}, kVeteranAiming, 1, false},
        {"spam banner showing", {0, 10, 20}, Situation{true, true, 0, true}, 1, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        detected = 0;
        // The shown count lives in the player preferences and outlasts a checker, so without this
        // reset the first case would leak its 1 into the cases that follow.
        Engine::PlayerPrefs::Current().SetInt(WrongEnemyTapChecker::kShownCountKey, 0);
        WrongEnemyTapChecker* c = Checker();
        for (float x : k.xs) c->RegisterTap({x, 0.0f}, k.situation);
        c->Tick(0.01f, k.situation);
        EXPECT_EQ(detected, k.detected);
        EXPECT_EQ(c->IsMessageShowing(), k.shown);
        EXPECT_EQ(WrongEnemyTapChecker::ShownCount(), k.shown ? 1 : 0);
        if (k.shown) {
            // Showing the message uses up the burst, so the same three taps cannot be judged again
            // on the next Tick.
            EXPECT_TRUE(c->TapPositions().empty());
        }
    }
}

// A tap on a target needs no burst, and once the message is up, a plain tap counts as a further
// showing without the distance check.
TEST_F(WrongEnemyTapCheckerTest, ATapOnATargetShowsAtOnceAndEachTapWhileShowingCountsAgain) {
    WrongEnemyTapChecker* c = Checker();
    // Two refusals: first the tap is not reported as being on a target, then the situation has no
    // target.
    EXPECT_FALSE(c->RegisterMobTap({5.0f, 5.0f}, false, kNewPlayerAiming));
    EXPECT_FALSE(c->RegisterMobTap({5.0f, 5.0f}, true, Situation{true, false, 0, false}));
    EXPECT_FALSE(c->IsMessageShowing());

    c->EmptyGroundTap = true;
    EXPECT_TRUE(c->RegisterMobTap({5.0f, 5.0f}, true, kNewPlayerAiming));
    // An accepted tap on a target clears the empty-ground flag, which is why the key below is the
    // plain one and not key_0518.
    EXPECT_FALSE(c->EmptyGroundTap);
    EXPECT_TRUE(c->IsMessageShowing());
    EXPECT_EQ(c->MessageKey(), "key_0516");
    EXPECT_EQ(WrongEnemyTapChecker::ShownCount(), 1);
    // These taps lie 600 apart, far over the limit of 100, and still count because the message is
    // showing: 1 + 2 = 3.
    c->RegisterTap({300.0f, 0.0f}, kNewPlayerAiming);
    c->RegisterTap({900.0f, 0.0f}, kNewPlayerAiming);
    EXPECT_EQ(WrongEnemyTapChecker::ShownCount(), 3);
    EXPECT_EQ(detected, 3);
    // Hidden once it has stood its time with no new tap.
    c->Tick(c->showLabelTime * 0.5f, kNewPlayerAiming);
    EXPECT_TRUE(c->IsMessageShowing());
    // Together with the half before it, this makes one and a half times showLabelTime since the
    // last tap.
    c->Tick(c->showLabelTime, kNewPlayerAiming);
    EXPECT_FALSE(c->IsMessageShowing());
}

// The message is already up after the ability click, so each later tap picks its text again from
// the flags as they then stand. Clearing the flags one by one uncovers the next text in the order.
TEST_F(WrongEnemyTapCheckerTest, TheMessageTextFollowsTheAbilityEmptyGroundAndStepFlagsInThatOrder) {
    WrongEnemyTapChecker* c = Checker();
    c->EmptyGroundTap = true;
    c->abilityStepMessage = true;
    c->OnAbilityClickedWhileUnavailable(kNewPlayerAiming, true);
    EXPECT_EQ(c->MessageKey(), "key_0519");
    // Both flags are still set, so empty ground wins over the ability step, and the ability click
    // itself does not carry over to this tap.
    c->RegisterTap({0.0f, 0.0f}, kNewPlayerAiming);
    EXPECT_EQ(c->MessageKey(), "key_0518");
    c->EmptyGroundTap = false;
    c->RegisterTap({0.0f, 0.0f}, kNewPlayerAiming);
    EXPECT_EQ(c->MessageKey(), "key_0517");
    c->abilityStepMessage = false;
    c->RegisterTap({0.0f, 0.0f}, kNewPlayerAiming);
    EXPECT_EQ(c->MessageKey(), "key_0516");
    // The ability reminder stays quiet for veterans and before a battle-royale round runs.
    const int32_t shown = WrongEnemyTapChecker::ShownCount();
    c->OnAbilityClickedWhileUnavailable(kVeteranAiming, true);
    c->OnAbilityClickedWhileUnavailable(kNewPlayerAiming, false);
    EXPECT_EQ(WrongEnemyTapChecker::ShownCount(), shown);
}

// Time without shooting adds up frame by frame, and shooting holds the count back, so 400 shooting
// frames (16 s) bring no message.
TEST_F(WrongEnemyTapCheckerTest, TheShootingReminderFiresEveryThreeAndAHalfSecondsWithoutShooting) {
    WrongEnemyTapChecker* c = Checker();
    c->SetChecking(true);
    const float dt = 0.04f;
    for (int i = 0; i < 400; ++i) c->TickShootingReminder(dt, true, kNewPlayerAiming);
    EXPECT_EQ(WrongEnemyTapChecker::ShownCount(), 0);
    int frames = 0;
    std::vector<int> firedAt;
    for (; frames < 200; ++frames) {
        const int32_t before = WrongEnemyTapChecker::ShownCount();
        c->TickShootingReminder(dt, false, kNewPlayerAiming);
        if (WrongEnemyTapChecker::ShownCount() > before) firedAt.push_back(frames);
    }
    // 88 frames of 0.04 s pass 3.5 s (the first counts on from the last shooting frame); the
    // message comes on the next frame, then the count restarts from 0.
    ASSERT_EQ(firedAt.size(), 2u);
    EXPECT_EQ(firedAt[0], 87);
    // After the restart at frame 87, frames 88 to 175 add 88 * 0.04 = 3.52 s, so frame 176 fires.
    // A third message would need frame 265, beyond the 200 run here.
    EXPECT_EQ(firedAt[1], 176);
    c->SetChecking(false);
    // Eight more seconds would cover two reminders if checking were still on.
    for (int i = 0; i < 200; ++i) c->TickShootingReminder(dt, false, kNewPlayerAiming);
    EXPECT_EQ(WrongEnemyTapChecker::ShownCount(), 2);
}

// The joystick reaches the checker through the tutorial's service, on the joystick's own object.
TEST_F(WrongEnemyTapCheckerTest, TheJoysticksReportsReachACheckerOnTheJoystick) {
    // The service has no checker to give until a joystick or the in-match interface exists.
    EXPECT_EQ(Quillory::JoystickTapHintService::Checker(), nullptr);
    Quillory::Match::IJoystickTapHint::Current().SetEmptyGroundTap(true);  // no joystick: no crash
    Quillory::Match::JoystickInput* joystick = Quillory::Match::JoystickInput::EnsureInstance();
    Quillory::Match::IJoystickTapHint::Current().SetEmptyGroundTap(true);
    auto* checker = joystick->gameObject()->GetComponent<WrongEnemyTapChecker>();
    ASSERT_NE(checker, nullptr);
    EXPECT_TRUE(checker->EmptyGroundTap);
    EXPECT_GT(checker->maxSumDistance, 0.0f);
    // Without a match there is no local player: no tap is taken as one on a target.
    EXPECT_FALSE(Quillory::Match::IJoystickTapHint::Current().RegisterMobTap({10.0f, 10.0f}));
}

// In a match the in-match interface's checker takes the reports and its message shows its text.
TEST_F(WrongEnemyTapCheckerTest, TheInMatchInterfaceCarriesTheCheckerWhoseMessageShowsItsText) {
    // The template is built from registered component types, so the registry has to be filled
    // before it is instantiated.
    Bootstrap::RegisterAllComponents(tw.world().Registry());
    auto& res = tw.world().resources();
    const auto tpl = res.LoadTemplate(Quillory::Hud::InGameUI::kTemplate);
    ASSERT_NE(tpl, nullptr);
    ASSERT_NE(res.Instantiate(*tpl), nullptr);
    Quillory::Match::JoystickInput* joystick = Quillory::Match::JoystickInput::EnsureInstance();
    tw.Step();
    WrongEnemyTapChecker* c = Quillory::JoystickTapHintService::Checker();
    ASSERT_NE(c, nullptr);
    // The interface already carries a checker, so the service uses that one and adds none to the
    // joystick. Two checkers would split the taps between them.
    EXPECT_EQ(joystick->gameObject()->GetComponent<WrongEnemyTapChecker>(), nullptr) << "no second checker";
    Engine::GameObject* message = c->wrongTapMessageObject.Get();
    ASSERT_NE(message, nullptr);
    ASSERT_NE(c->wrongTapMessageLabel.Get(), nullptr);
    EXPECT_FALSE(message->activeInHierarchy());

    // The situation is passed in directly, so the message can be shown although no local player
    // exists here.
    EXPECT_TRUE(c->RegisterMobTap({5.0f, 5.0f}, true, kNewPlayerAiming));
    EXPECT_TRUE(message->activeInHierarchy());
    EXPECT_EQ(c->wrongTapMessageLabel->text(), Localisation::Localization::Get(WrongEnemyTapChecker::kDefaultKey));
    c->Tick(c->showLabelTime + 0.1f, kNewPlayerAiming);
    EXPECT_FALSE(message->activeInHierarchy());
}
