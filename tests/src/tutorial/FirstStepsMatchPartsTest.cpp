/*
 * Drives the on-screen and in-match parts of the first tutorial as live components in a simulated
 * world, checking what they show, count and raise as time passes. The fixture's `tw` owns that
 * world and moves only when a test steps it, at 60 steps to the second, so every delay is checked
 * by counting steps on either side of it. Tests that need the tutorial screen build it first with
 * `Screen()`, because other components reach it through static accessors; the gem and arrow tests
 * create just their own objects. Inputs are direct calls or raised events, and results are read
 * from object flags, labels, scores and event handlers.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/world/pickables/PickableItem.h"
#include "match/world/pickables/PickableManager.h"
#include "modes/BaseGameModeController.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "tutorial/CompoundTagBehaviour.h"
#include "tutorial/TutorialArrowZonePointer.h"
#include "tutorial/TutorialZonePointForArrow.h"
#include "platform/engine/Transform.h"
#include "tutorial/FirstStepsTutorialGameModeController.h"
#include "tutorial/FirstStepsTutorialUI.h"
#include "tutorial/TutorialGeniusPlayerHandler.h"
#include "tutorial/TutorialSpamBannerUI.h"
#include "tutorial/WrongEnemyTapChecker.h"

namespace {

using Quillory::FirstStepsTutorialUI;
using Quillory::TutorialSpamBannerUI;

class FirstStepsMatchPartsTest : public TutorialFixture {
protected:
    // Sets only the child's own flag: a child made active under an inactive parent still reports
    // `activeSelf()` as true, which is the flag the tests read.
    Engine::GameObject* Child(Engine::GameObject* parent, const std::string& name, bool active = true) {
        auto* go = tw.world().CreateGameObject(name);
        go->transform()->SetParent(parent->transform(), false);
        go->SetActive(active);
        return go;
    }
    // The screen as its template lays it out: the tip panel, finger, end objects and the banner.
    FirstStepsTutorialUI* Screen() {
        auto* root = tw.world().CreateGameObject("FirstStepsTutorialUI");
        // The root stays inactive while the components are added and their fields filled, and is
        // activated last, so the screen and the banner come alive with every reference in place. A
        // new field belongs before that final activation.
        root->SetActive(false);
        auto* screen = root->AddComponent<FirstStepsTutorialUI>();
        screen->verticalTipPanel = Child(root, "Tip", false)->AddComponent<Gui::Widget>();
        screen->fingerObj = Child(root, "Finger", false);
        screen->victoryObj = Child(root, "Victory", false);
        screen->blackBGObj = Child(root, "Black", false);
        auto* bannerGo = Child(root, "Banner");
        auto* banner = bannerGo->AddComponent<TutorialSpamBannerUI>();
        banner->bannerContainer = Child(bannerGo, "Container", false);
        banner->bannerWindow = Child(bannerGo, "Window", false);
        banner->preAcceptButtonUI = Child(bannerGo, "Wait", false);
        banner->acceptButtonUI = Child(bannerGo, "Accept", false);
        banner->preAcceptButtonCooldownLabel = Child(bannerGo, "Countdown")->AddComponent<Gui::Label>();
        screen->spamBanner = banner;
        root->SetActive(true);
        return screen;
    }
    // Rounds to the nearest step, so float error cannot drop one: 2.9 s gives 174 steps, 0.2 s
    // gives 12.
    void Seconds(float s) { tw.Step(static_cast<int>(s * 60.0f + 0.5f)); }
};

TEST_F(FirstStepsMatchPartsTest, TheVerticalTipShowsAtOnceFadesAfterItsTimeAndKeepsItsCallback) {
    auto* screen = Screen();
    ASSERT_EQ(FirstStepsTutorialUI::Instance(), screen);
    auto* panel = screen->verticalTipPanel.Get();
    EXPECT_EQ(panel->alpha(), 0.0f);
    int called = 0;
    screen->ShowVerticalTip(true, [&] { ++called; });
    EXPECT_EQ(panel->alpha(), 1.0f) << "in the same frame";
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    // 174 steps in, the panel is still opaque. The next 96 bring it to 270 (4.5 s), in the middle
    // of the fade, and another 96 to 366 (6.1 s), just past the end. No hide is called here; the
    // tip goes by itself.
    Seconds(2.9f);
    EXPECT_EQ(panel->alpha(), 1.0f);
    Seconds(1.6f);
    EXPECT_GT(panel->alpha(), 0.0f);
    EXPECT_LT(panel->alpha(), 1.0f);
    Seconds(1.6f);
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "gone 6 s after it appeared";
    EXPECT_EQ(called, 1);

    // An early hide without a callback runs the one the show stored; the panel stays at alpha 0.
    screen->ShowVerticalTip(false, [&] { called += 10; });
    Seconds(1.0f);
    // `called` is 1 from the first tip, so 11 means that the stored callback added its 10 exactly
    // once, and that passing null did not discard it. Unlike the timed fade above, this way out
    // leaves the panel object active.
    screen->HideVerticalTip(nullptr);
    Seconds(3.5f);
    EXPECT_EQ(called, 11);
    EXPECT_EQ(panel->alpha(), 0.0f);
    EXPECT_TRUE(panel->gameObject()->activeSelf());
}

TEST_F(FirstStepsMatchPartsTest, TheJoystickFingerShowsAfterTheGivenIdleDelayUntilSwitchedOff) {
    auto* screen = Screen();
    auto* finger = screen->fingerObj.Get();
    tw.Step(2);
    screen->EnableJoystickHint(1.0f);
    // 54 steps, short of the 60 the delay needs; the 12 that follow make 66 and pass it.
    Seconds(0.9f);
    EXPECT_FALSE(finger->activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(finger->activeSelf()) << "1 s after the call, the stick untouched";
    screen->DisableJoystickHint();
    // The finger is checked one step after the switch-off, not in the same frame.
    tw.Step();
    EXPECT_FALSE(finger->activeSelf());
}

// The banner and the skilled-player handler: three banners a wave, none while one shows, the
// countdown to the accept button, and each banner counted under "t_sb".
TEST_F(FirstStepsMatchPartsTest, WrongTapsGetAtMostThreeBannersAWaveEachWithItsCountdown) {
    auto* screen = Screen();
    auto* banner = screen->spamBanner.Get();
    auto* handler = tw.world().CreateGameObject("Genius")->AddComponent<Quillory::TutorialGeniusPlayerHandler>();
    ASSERT_EQ(Quillory::TutorialGeniusPlayerHandler::Instance(), handler);
    // The count is also kept in the preferences and need not start at zero, so the checks below
    // compare against this starting value.
    const int32_t before = TutorialSpamBannerUI::ShownCount();
    std::vector<std::string> labels;
    // The first tap uses one of the three banners of the wave, leaving 2. The second, made while
    // that banner is up, must not use another.
    handler->OnWrongTap();
    ASSERT_TRUE(banner->IsShown());
    EXPECT_TRUE(banner->bannerContainer->activeSelf());
    EXPECT_TRUE(banner->preAcceptButtonUI->activeSelf());
    EXPECT_FALSE(banner->acceptButtonUI->activeSelf());
    handler->OnWrongTap();
    EXPECT_EQ(handler->BannersLeft(), 2) << "a tap while the banner shows changes nothing";
    // Half a second of offset puts each reading in the middle of a countdown second: 0.5, 1.5, 2.5
    // and 3.5 s read 4, 3, 2 and 1. The loop ends at 4.5 s, after the accept button has replaced
    // the countdown.
    Seconds(0.5f);
    for (int i = 0; i < 4; ++i) {
        labels.push_back(banner->preAcceptButtonCooldownLabel->text());
        Seconds(1.0f);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"4", "3", "2", "1"}));
    EXPECT_TRUE(banner->acceptButtonUI->activeSelf()) << "four seconds after the start";
    EXPECT_FALSE(banner->preAcceptButtonUI->activeSelf());
    // Goes through the click handler by its name, as a button would, whereas the loop below calls
    // the method directly and does not wait for the countdown.
    EXPECT_TRUE(banner->InvokeClick("PressAccept"));
    EXPECT_FALSE(banner->IsShown());
    EXPECT_FALSE(banner->bannerContainer->activeSelf());
    // Two banners are left for three taps: the count goes 2, 1, 0 and the last tap shows nothing.
    // Each banner has to be closed before the next tap, or that tap would be ignored for the wrong
    // reason.
    for (int i = 0; i < 3; ++i) {
        handler->OnWrongTap();
        banner->PressAccept();
    }
    EXPECT_EQ(handler->BannersLeft(), 0);
    EXPECT_EQ(TutorialSpamBannerUI::ShownCount(), before + 3) << "the fourth tap of the wave is ignored";
    handler->PrepareSecondWave();
    EXPECT_EQ(handler->BannersLeft(), 3);
    handler->OnWrongTap();
    EXPECT_EQ(TutorialSpamBannerUI::ShownCount(), before + 4);
    EXPECT_EQ(Engine::PlayerPrefs::Current().GetInt("t_sb", 0), before + 4);
}

// The tap hint reads the running screen's banner: no message while the banner shows.
TEST_F(FirstStepsMatchPartsTest, TheTapHintStaysQuietWhileTheSpamBannerShows) {
    auto* screen = Screen();
    auto* checker = tw.world().CreateGameObject("Checker")->AddComponent<Quillory::WrongEnemyTapChecker>();
    // Shown directly, without the handler, so the checker can learn of it only from the screen's
    // banner.
    screen->spamBanner->Show();
    checker->OnAbilityClickedWhileUnavailable(Quillory::WrongEnemyTapChecker::Situation{true, true, 0, true}, true);
    EXPECT_FALSE(checker->IsMessageShowing());
    EXPECT_TRUE(FirstStepsTutorialUI::SpamBanner()->IsShown());
}

// Every death but the local player's runs the victory: the victory object at 1 s, the match
// finished as a victory at 2 s, the black background at 4 s; a destroyed controller leaves none.
TEST_F(FirstStepsMatchPartsTest, EachOtherPlayersDeathRunsTheVictoryAndTheControllerStopsItsActions) {
    auto* screen = Screen();
    auto* crystals = tw.world().CreateGameObject("Crystals");
    // Inactive until its tags are set, then active before the mode exists, so that the later check
    // proves the mode itself hid the group.
    crystals->SetActive(false);
    auto* tag = crystals->AddComponent<Quillory::CompoundTagBehaviour>();
    tag->uniqueTags = true;
    tag->_tags = {"crystals_1"};
    crystals->SetActive(true);
    auto* go = tw.world().CreateGameObject("Mode");
    go->SetActive(false);
    auto* mode = go->AddComponent<Quillory::FirstStepsTutorialGameModeController>();
    // Group tag and the second at which it appears. No object carries the tag "missing"; its time
    // passes at 1 s and must not keep "crystals_1" from appearing at 3 s.
    mode->crystalsSpawn = {{"crystals_1", 3.0f}, {"missing", 1.0f}};
    go->SetActive(true);
    EXPECT_FALSE(crystals->activeSelf()) << "hidden at creation";
    auto* trainer = tw.world().CreateGameObject("Trainer")->AddComponent<Quillory::Match::PlayerBaseEntity>();
    std::vector<Quillory::Match::MatchResult> finished;
    auto token = Quillory::Modes::BaseGameModeController::S().MatchFinished.Add(
        [&](Quillory::Match::MatchResult r) { finished.push_back(r); });
    // The same trainer dies twice, and each death runs its own sequence: hence two victories in
    // `finished` at 2.1 s, not one.
    mode->OnPlayerKilled(trainer, nullptr);
    mode->OnPlayerKilled(trainer, nullptr);
    Seconds(1.1f);
    // The controller's own screen only; this one was made by hand.
    EXPECT_FALSE(screen->victoryObj->activeSelf());
    Seconds(1.0f);
    EXPECT_EQ(finished, (std::vector<Quillory::Match::MatchResult>(2, Quillory::Match::MatchResult::Victory)));
    // Brings the clock to 3.1 s, just past the group's 3 s.
    Seconds(1.0f);
    EXPECT_TRUE(crystals->activeSelf()) << "the group appears at its time";
    // This death comes at 3.1 s and would finish the match at 5.1 s. The controller is destroyed
    // first, and the 3 s stepped afterwards reach 6.1 s, so a surviving action would have shown up
    // as a third result.
    mode->OnPlayerKilled(trainer, nullptr);
    EXPECT_GT(mode->PendingActions(), 0u);
    tw.world().DestroyImmediate(go);
    Seconds(3.0f);
    EXPECT_EQ(finished.size(), 2u) << "the third death's actions stopped with the controller";
    // The handler writes to the local `finished` by reference, so it is disconnected before the
    // test returns.
    token.Disconnect();
}

// Only gems count, for whoever picks them (energy only for this client's own entity); nothing
// counts once the player events are unsubscribed.
TEST_F(FirstStepsMatchPartsTest, PickedGemsRaiseTheGemScoreAndOtherPickablesChangeNothing) {
    using Quillory::Match::PickableType;
    auto* mode = tw.world().CreateGameObject("Mode")->AddComponent<Quillory::FirstStepsTutorialGameModeController>();
    auto* other = tw.world().CreateGameObject("Other")->AddComponent<Quillory::Match::PlayerBaseEntity>();
    other->SetIsMine(false);  // another client's entity: its score counts, its energy is not ours to apply
    mode->SubscribePlayerEvents();
    auto* item = tw.world().CreateGameObject("Item")->AddComponent<Quillory::Match::PickableItem>();
    // Each pair holds a type and the running total expected after that pick, not the gain: the
    // three other pickables in the middle leave the total at 2, and the last gem makes it 3.
    const std::vector<std::pair<PickableType, int32_t>> picks = {
        {PickableType::Gem, 1},        {PickableType::GemTutor, 2},     {PickableType::HealthPack, 2},
        {PickableType::DamagePack, 2}, {PickableType::AbilityRare, 2}, {PickableType::GemTutor, 3}};
    for (const auto& [type, gems] : picks) {
        item->pickableType = type;
        Quillory::Match::PickableManager::S().AnyPicked.Raise(item, other);
        EXPECT_EQ(mode->GetScore(other->PlayerId(), Quillory::Modes::ScoreType::CurrentGems), gems) << static_cast<int>(type);
    }
    mode->UnsubscribePlayerEvents();
    // A gem, which would raise the total to 4 if the mode were still listening.
    item->pickableType = PickableType::Gem;
    Quillory::Match::PickableManager::S().AnyPicked.Raise(item, other);
    EXPECT_EQ(mode->GetScore(other->PlayerId(), Quillory::Modes::ScoreType::CurrentGems), 3);
}

// The zone arrow leaves its parent at the start and shows only when asked; with no way point and
// the zone not targeted it keeps its last target.
TEST_F(FirstStepsMatchPartsTest, TheZoneArrowDetachesShowsOnRequestAndKeepsItsTargetWithoutWayPoints) {
    auto* root = tw.world().CreateGameObject("Pointer");
    auto* arrow = Child(root, "Arrow");
    auto* pointer = root->AddComponent<Quillory::TutorialArrowZonePointer>();
    pointer->arrow = arrow->transform();
    // The arrow is created active and under the pointer; after this first step it must be neither.
    tw.Step();
    EXPECT_EQ(arrow->transform()->parent(), nullptr);
    EXPECT_FALSE(arrow->activeSelf());
    ASSERT_EQ(Quillory::TutorialArrowZonePointer::Instance(), pointer);
    auto* points = tw.world().CreateGameObject("WayPoints")->AddComponent<Quillory::TutorialZonePointForArrow>();
    ASSERT_EQ(Quillory::TutorialZonePointForArrow::Instance(), points);
    // The target is remembered because nothing may change it below: the way point object exists
    // but was given no points, and the zone is switched off as a target.
    const glm::vec3 before = pointer->Target();
    pointer->SetTargetZone(false);
    pointer->Show(true);
    EXPECT_TRUE(arrow->activeSelf());
    EXPECT_EQ(pointer->Target(), before);
    // The arrow no longer has a parent, so it can reach this position only if the pointer moves it
    // during the step.
    root->transform()->SetPosition({3, 0, 4});
    tw.Step();
    EXPECT_EQ(arrow->transform()->position(), glm::vec3(3, 0, 4)) << "the arrow follows the pointer while shown";
    pointer->Show(false);
    EXPECT_FALSE(arrow->activeSelf());
    EXPECT_FALSE(pointer->IsShown());
}

}  // namespace
