/*
 * Drives the battle training tips on a manual clock and checks when a tip may appear. One test
 * walks tables of timed attempts through TryShowTip, another covers a duplicated setting, and the
 * last raises the static kill, trap and match-end events and reads the current tip. Time moves
 * only when a test steps the world, so each wait is exact to the frame.
 */
#include <functional>
#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "match/world/traps/ActivateTrapButton.h"
#include "modes/BaseGameModeController.h"
#include "platform/engine/Time.h"
#include "platform/realtime/RealtimeView.h"
#include "tutorial/BattleRoyaleTrainingTipsController.h"

namespace {

using Quillory::BattleRoyaleTrainingTipsController;
using Quillory::TipSettings;
using Quillory::TipType;

// A tips controller with a small table, on the manual clock (1/60 s a frame).
class TrainingTipsTest : public TutorialFixture {
public:
    // The object stays inactive while the fields are filled, so the controller first becomes
    // active with its table and interruption time in place. Activating it earlier would let it
    // start on an empty table.
    BattleRoyaleTrainingTipsController* Tips(std::vector<TipSettings> table, float interruption = 0.0f) {
        auto* go = tw.world().CreateGameObject("Tips");
        go->SetActive(false);
        auto* tips = go->AddComponent<BattleRoyaleTrainingTipsController>();
        tips->tipsSetting = std::move(table);
        tips->tipsInterruptionTime = interruption;
        go->SetActive(true);
        return tips;
    }
    // Adding 0.5 rounds to the nearest frame, so a float product just under a whole number loses
    // no frame: 0.6 s gives 36 frames, 2.5 s gives 150.
    void Seconds(float s) { tw.Step(static_cast<int>(s * 60.0f + 0.5f)); }
};

// By default a tip shows once, has no cooldown and lasts 5 s. A count of -1 means unlimited, and a
// negative show time means the tip cannot be replaced.
TipSettings Tip(TipType type, int32_t count = 1, float cooldown = -1.0f, float showTime = 5.0f) {
    TipSettings s;
    s.tipType = type;
    s.maxShowCount = count;
    s.showCooldown = cooldown;
    s.showTime = showTime;
    s.localizationKey = "key";
    return s;
}

}  // namespace

// The refusal rules in their order, each as a short timeline of attempts.
TEST_F(TrainingTipsTest, TryShowTipFollowsTheDelayCountCooldownAndInterruptionRules) {
    // One attempt. The optional action runs first, then the wait, then the attempt, so a hide here
    // happens "after" seconds before the tip is tried.
    struct Try {
        float after;  // seconds waited before the attempt
        std::function<void(BattleRoyaleTrainingTipsController&)> before;
        TipType type;
        bool shown;
    };
    const auto hide = [](BattleRoyaleTrainingTipsController& t) { t.HideCurrentTip(); };
    struct Case {
        const char* name;
        std::vector<TipSettings> table;
        float interruption;
        std::vector<Try> tries;
    };
    // Waits add up along a row. In the first, the hide comes at 0 s and the attempts at 1, 1.5 and
    // 2.1 s, so only the last clears the 2 s pause. In the cooldown row the attempt at 3.5 s is
    // past that pause but still within the 5 s cooldown, and the one at 5.5 s passes. In the
    // interruption row a 4 s tip with 1 s of interruption is refused at 2 s and replaced at 3.1 s.
    const std::vector<Case> cases = {
        {"after any hide no tip shows for 2 s, whatever its type",
         {Tip(TipType::NearZone), Tip(TipType::KillPlayer)}, 0.0f,
         {{0, {}, TipType::NearZone, true}, {1, hide, TipType::KillPlayer, false}, {0.5f, {}, TipType::KillPlayer, false},
          {0.6f, {}, TipType::KillPlayer, true}}},
        {"the default count shows a tip once",
         {Tip(TipType::KillPlayer)}, 0.0f,
         {{0, {}, TipType::KillPlayer, true}, {6, hide, TipType::KillPlayer, false}, {10, {}, TipType::KillPlayer, false}}},
        {"an unlimited tip repeats no more often than its cooldown",
         {Tip(TipType::InZone, -1, 5.0f, 1.0f)}, 0.0f,
         {{0, {}, TipType::InZone, true}, {1, hide, TipType::InZone, false}, {2.5f, {}, TipType::InZone, false},
          {2, {}, TipType::InZone, true}, {6, hide, TipType::InZone, true}, {6, hide, TipType::InZone, true}}},
        {"a tip of negative show time is never replaced",
         {Tip(TipType::InZone, 1, -1.0f, -1.0f), Tip(TipType::KillPlayer)}, 5.0f,
         {{0, {}, TipType::InZone, true}, {30, {}, TipType::KillPlayer, false}}},
        {"a current tip may be replaced only in its last interruption seconds",
         {Tip(TipType::NearZone, 1, -1.0f, 4.0f), Tip(TipType::KillPlayer)}, 1.0f,
         {{0, {}, TipType::NearZone, true}, {2, {}, TipType::KillPlayer, false}, {1.1f, {}, TipType::KillPlayer, true}}},
        {"the current tip is not shown again over itself",
         {Tip(TipType::KillPlayer, -1)}, 0.0f,
         {{0, {}, TipType::KillPlayer, true}, {10, {}, TipType::KillPlayer, false}}},
        {"a type without settings never shows",
         {Tip(TipType::KillPlayer)}, 0.0f,
         {{0, {}, TipType::LeftPlayers5, false}, {0, {}, TipType::KillPlayer, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new controller per case, so shown counts and cooldowns start afresh; it is deactivated
        // at the end of the case, leaving one active at a time.
        auto* tips = Tips(c.table, c.interruption);
        for (size_t i = 0; i < c.tries.size(); ++i) {
            const Try& t = c.tries[i];
            if (t.before) t.before(*tips);
            Seconds(t.after);
            EXPECT_EQ(tips->TryShowTip(t.type), t.shown) << "attempt " << i;
        }
        tips->gameObject()->SetActive(false);
    }
    // Only the last case tries a type that has no settings, and it does so once, so exactly one
    // error is expected over all cases.
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Error, "There is no tip settings for LeftPlayers5"), 1);
}

TEST_F(TrainingTipsTest, TheFirstOfTwoSettingsForOneTypeWinsAndTheDuplicateIsLogged) {
    auto* tips = Tips({Tip(TipType::KillPlayer, 1), Tip(TipType::KillPlayer, -1)});
    EXPECT_EQ(tw.CountContaining(Engine::LogType::Error, "Training Tips settings dublicate KillPlayer!"), 1);
    EXPECT_TRUE(tips->TryShowTip(TipType::KillPlayer));
    tips->HideCurrentTip();
    // Three seconds outlast the 2 s pause after a hide, so the refusal below can come only from
    // the count. Had the unlimited duplicate won, the tip would show again.
    Seconds(3);
    EXPECT_FALSE(tips->TryShowTip(TipType::KillPlayer)) << "the first entry's count of 1 holds";
}

// The event rules, only while active: kills by the local player, traps the local player sets off
// (each button and each type tag once, "dont_show" never), and the match's end switches them off.
TEST_F(TrainingTipsTest, KillAndTrapRulesAnswerOnlyTheLocalPlayerWhileActive) {
    auto* gcObject = tw.world().CreateGameObject("GameController");
    gcObject->AddComponent<Realtime::RealtimeView>()->SetViewID(3);
    auto* gc = gcObject->AddComponent<Quillory::Match::GameController>();
    auto* me = tw.world().CreateGameObject("Me")->AddComponent<Quillory::Match::PlayerBaseEntity>();
    me->MarkLocalPlayer(true);
    gc->SetLocalPlayer(me);
    auto* bot = tw.world().CreateGameObject("Bot")->AddComponent<Quillory::Match::PlayerBaseEntity>();
    // Unlimited counts and no cooldown leave the event rules as the main reason for a tip not to
    // show; the 1 s show time makes a tip replaceable after a short wait.
    auto* tips = Tips({Tip(TipType::KillPlayer, -1, -1.0f, 1.0f), Tip(TipType::Trap, -1, -1.0f, 1.0f),
                       Tip(TipType::TrapButton, -1, -1.0f, 1.0f)});
    using Quillory::Match::ActivateTrapButton;
    // The tag and the self-activating flag are set while the button is inactive. The flag picks
    // the tip: true leads to Trap, false to TrapButton.
    const auto button = [&](const std::string& tag, bool self) {
        auto* go = tw.world().CreateGameObject("Button " + tag);
        go->SetActive(false);
        auto* b = go->AddComponent<ActivateTrapButton>();
        b->typeTag = tag;
        b->selfActivatingTrap = self;
        go->SetActive(true);
        return b;
    };
    // The kill event carries the victim first and the killer second; a null killer stands for a
    // death by the zone.
    auto& killed = Quillory::Match::PlayerBaseEntity::S().AnyPlayerKilled;
    auto& pressed = ActivateTrapButton::Events().ButtonPressed;
    // Clears the tip and waits longer than the 2 s pause, so that the next expectation is not met
    // merely because that pause refused the tip.
    const auto settle = [&] {
        tips->HideCurrentTip();
        Seconds(3);
    };

    killed.Raise(bot, me);
    EXPECT_EQ(tips->CurrentTip(), TipType::None) << "inactive: no rule answers";
    tips->Activate();
    killed.Raise(me, bot);
    killed.Raise(bot, nullptr);
    EXPECT_EQ(tips->CurrentTip(), TipType::None) << "kills by bots or by the zone show nothing";
    killed.Raise(bot, me);
    EXPECT_EQ(tips->CurrentTip(), TipType::KillPlayer);
    settle();

    auto* spikes = button("spikes", true);
    // The bot's press must not use up the button: the local player's first press of the same
    // button still shows the tip below.
    pressed.Raise(spikes, bot);
    EXPECT_EQ(tips->CurrentTip(), TipType::None) << "a bot's trap shows nothing";
    pressed.Raise(button("dont_show", false), me);
    EXPECT_EQ(tips->CurrentTip(), TipType::None);
    pressed.Raise(spikes, me);
    EXPECT_EQ(tips->CurrentTip(), TipType::Trap);
    settle();
    pressed.Raise(spikes, me);
    // This is a different button that would lead to the other tip type, so only the shared tag can
    // hold it back.
    pressed.Raise(button("spikes", false), me);
    EXPECT_EQ(tips->CurrentTip(), TipType::None) << "the same button, or the same type tag, shows once";
    // A refused tip (a fresh kill tip cannot be replaced yet) lets the button try again later.
    auto* untagged = button("", false);
    killed.Raise(bot, me);
    ASSERT_EQ(tips->CurrentTip(), TipType::KillPlayer);
    pressed.Raise(untagged, me);
    EXPECT_EQ(tips->CurrentTip(), TipType::KillPlayer);
    // A refused attempt leaves the count untouched.
    EXPECT_EQ(tips->ShownCount(TipType::TrapButton), 0);
    // The kill tip's 1 s has run out, so it can be replaced directly; nothing was hidden, so the 2
    // s pause does not apply.
    Seconds(3);
    pressed.Raise(untagged, me);
    EXPECT_EQ(tips->CurrentTip(), TipType::TrapButton);
    settle();

    Quillory::Modes::BaseGameModeController::S().MatchFinished.Raise(Quillory::Match::MatchResult::Victory);
    EXPECT_FALSE(tips->IsActive());
    killed.Raise(bot, me);
    EXPECT_EQ(tips->CurrentTip(), TipType::None) << "the match's end switched the rules off";
    // The two are the first kill after Activate and the one before the untagged button; kills
    // raised before activation and after the match's end add nothing.
    EXPECT_EQ(tips->ShownCount(TipType::KillPlayer), 2);
}
