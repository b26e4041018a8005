/*
 * Runs the first tutorial's step list against a scripted match and compares, in exact order, the
 * calls the steps make on it. `ScriptedSteps` replaces each completion and fallback action with
 * one that finishes when the test reports it, so tests decide when a step ends, while watches and
 * delayed calls still run on stepped frames. The steps own the `FakeMatch`, but its `State` is
 * shared with the fixture: tests change it to steer the steps and drain its log with `Calls()`. A
 * typical test starts the tutorial, reports or jumps, steps some frames, then checks the current
 * step and the calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "tutorial/FirstStepsTutorialSteps.h"
#include "tutorial/LoadGameModeStepAction.h"
#include "tutorial/TutorialInstance.h"

namespace {

using Quillory::GameTaskActionType;
using Quillory::TutorialId;

// The match as the steps see it, scripted by the test; every call is logged.
class FakeMatch : public Quillory::FirstStepsMatch {
public:
    // Describes an untouched match by default: targets exist, six mobs live, and nothing is aimed
    // at, active or hurt. Tests change a field to create the situation they need.
    struct State {
        bool targets = true;
        int32_t mobs = 6;
        bool localTarget = false;
        bool abilityActive = false;
        bool botHurt = false;
        std::vector<std::string> log;
    };
    explicit FakeMatch(std::shared_ptr<State> s) : s_(std::move(s)) {}

    void SelectCharacter(const std::string& name) override { Log("select " + name); }
    // The queries answer from the state and leave no log entry, so the expected lists hold only
    // commands and do not depend on how often a watch polls.
    bool HasTargets() const override { return s_->targets; }
    int32_t MobCount() const override { return s_->mobs; }
    void ShowTip(const std::string& key) override { Log("tip " + key); }
    void HideTip() override { Log("hide tip"); }
    void EnableJoystickHint(float delay) override { Log("joystick hint " + Num(delay)); }
    void DisableJoystickHint() override { Log("joystick hint off"); }
    void SetShootingReminder(bool on) override { Log(std::string("reminder ") + (on ? "on" : "off")); }
    void SetAbilityStepMessage(bool on) override { Log(std::string("ability message ") + (on ? "on" : "off")); }
    void SetBlinking(bool on) override { Log(std::string("blink ") + (on ? "on" : "off")); }
    void SetGeniusHandlerEnabled(bool on) override { Log(std::string("genius ") + (on ? "on" : "off")); }
    void PrepareSecondWave() override { Log("second wave"); }
    void ShowUnique(const std::string& tag, bool on) override { Log((on ? "show " : "hide ") + tag); }
    void ShowAll(const std::string& tag, bool on) override { Log((on ? "show all " : "hide all ") + tag); }
    void DeactivateDoor(const std::string& trap) override { Log("open " + trap); }
    void ActivateMob(int32_t index) override { Log("mob " + std::to_string(index)); }
    void ApplyPlayerDebuffs() override { Log("player debuffs"); }
    bool LocalPlayerHasTarget() const override { return s_->localTarget; }
    void FocusCameraOnTrainer() override { Log("focus trainer"); }
    void HealLocalPlayer(float amount) override { Log("heal " + Num(amount)); }
    bool IsAbilityActive() const override { return s_->abilityActive; }
    void GrantAbility() override { Log("grant ability"); }
    void AddAbilityDamageEffect() override { Log("ability effect"); }
    bool AnyBotHurt() const override { return s_->botHurt; }
    void ActivateWeakenedBots() override { Log("weakened bots"); }

private:
    // Trims the six decimals of `std::to_string`: 1.0 goes from "1.000000" through "1." to "1".
    // Zeros before the point survive, since the trimming stops at the point: 100000 stays
    // "100000".
    static std::string Num(float v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }
    void Log(std::string line) const { s_->log.push_back(std::move(line)); }
    std::shared_ptr<State> s_;
};

// Every completion and fallback action is reported by the test; its settings are kept.
class SettledAction : public ManualAction {
public:
    // Keeping the settings lets the table test check what each step asked for, although the real
    // action is never built.
    explicit SettledAction(Quillory::GameTaskActionSettings s) : settings(std::move(s)) {}
    Quillory::GameTaskActionSettings settings;
};

class ScriptedSteps : public Quillory::FirstStepsTutorialSteps {
public:
    using FirstStepsTutorialSteps::FirstStepsTutorialSteps;

protected:
    // `Complete()` and `Fallback()` cast without a check and rely on this being the type of every
    // action made here.
    std::unique_ptr<Quillory::GameTaskActionAbstract> MakeAction(const Quillory::GameTaskActionSettings& s) override {
        return std::make_unique<SettledAction>(s);
    }
};

class FirstStepsTutorialTest : public TutorialFixture {
protected:
    void SetUp() override {
        TutorialFixture::SetUp();
        // Registered before the instance is created, which gets its definition from this factory.
        // The match receives the fixture's own `state`, so changes made by a test reach the steps
        // directly.
        Quillory::TutorialFactory::Add(TutorialId::FirstSteps, [this] {
            return std::make_unique<ScriptedSteps>(std::make_unique<FakeMatch>(state));
        });
        tutorial = std::make_unique<Quillory::TutorialInstance>(TutorialId::FirstSteps,
                                                                 Entry(TutorialId::FirstSteps, Trigger::Test, 0, 0));
        // Records the index of each step reported as completed; steps left by a jump or a fallback
        // do not appear, which several tests check.
        stepsCompleted = Quillory::TutorialInstance::StepCompleted().Add(
            [this](Quillory::TutorialInstance*, Quillory::TutorialFlow* step) { reported.push_back(tutorial->IndexOf(step)); });
    }
    void TearDown() override { tutorial.reset(); }

    ScriptedSteps& Steps() { return *static_cast<ScriptedSteps*>(tutorial->Definition()); }
    SettledAction& Complete(size_t i) { return *static_cast<SettledAction*>(tutorial->Steps().at(i)->CompleteAction()); }
    // Only for steps that have a fallback, since the pointer is dereferenced unchecked; the table
    // test looks at the row's fallback step first.
    SettledAction& Fallback(size_t i) { return *static_cast<SettledAction*>(tutorial->Steps().at(i)->FallbackAction()); }
    int32_t Current() const { return tutorial->CurrentStepIndex(); }
    // Starts the tutorial and completes its steps up to (not including) the given one.
    void RunTo(int32_t step) {
        // Reports whichever step is current until the target is reached, so `RunTo(4)` completes 0
        // to 3 and leaves 4 running. No frame is stepped, so no watch or delay gets a turn on the
        // way. A negative index, meaning no running step, also ends the loop.
        tutorial->Start();
        while (Current() >= 0 && Current() < step) Complete(static_cast<size_t>(Current())).Report();
    }
    // The calls since the last look.
    std::vector<std::string> Calls() {
        // A moved-from vector has no guaranteed content, so it is cleared explicitly before the
        // next calls are logged.
        auto out = std::move(state->log);
        state->log.clear();
        return out;
    }
    // Truncates and adds one step, so the time asked for has fully passed: 1 s gives 61 steps.
    void Seconds(float s) { tw.Step(static_cast<int>(s * 60.0f) + 1); }

    std::shared_ptr<FakeMatch::State> state = std::make_shared<FakeMatch::State>();
    std::unique_ptr<Quillory::TutorialInstance> tutorial;
    std::vector<int32_t> reported;
    Engine::Connection stepsCompleted;
};

using Strings = std::vector<std::string>;

TEST_F(FirstStepsTutorialTest, BuildsTheFifteenStepsWithTheirActionsNamesAndFallbacks) {
    using T = GameTaskActionType;
    // One row per step, in step order. A `fallbackStep` of -1 means none, and the last column is
    // then not checked. The KillMobs row, for example, asks for one kill and returns to step 3
    // through a `GetTarget` action with parameter 4.
    struct Row {
        const char* name;
        T type;
        int32_t needed, intParam;
        float seconds;
        int32_t fallbackStep;
        int32_t fallbackIntParam;
    };
    const std::vector<Row> rows = {
        {"", T::StartRound, 0, 0, 0, -1, 0},          {"", T::Wait, 0, 0, 1.0f, -1, 0},
        {"CollectGems", T::CollectPickable, 3, 4, 0, -1, 0}, {"GoToMobs", T::GetTargetOrKillMob, 0, 1, 0, -1, 0},
        {"KillMobs", T::KillMob, 1, 0, 0, 3, 4},      {"", T::Wait, 0, 0, 1.0f, -1, 0},
        {"", T::Wait, 0, 0, 1.5f, -1, 0},             {"", T::Wait, 0, 0, 0.0f, -1, 0},
        {"KillMobs2", T::KillMob, 3, 0, 0, -1, 0},    {"", T::Wait, 0, 0, 1.0f, -1, 0},
        {"GoToTrainer", T::GetTarget, 0, 1, 0, -1, 0}, {"UseAbility", T::UseAbility, 0, 0, 0, 10, 0},
        {"DamageTrainer", T::DamagePlayer, 0, 0, 0, 10, 0}, {"KillTrainer", T::KillPlayer, 0, 0, 0, -1, 0},
        {"", T::Wait, 0, 0, 0.1f, -1, 0},
    };
    // Must hold before the loop, which indexes the steps by row.
    ASSERT_EQ(tutorial->Steps().size(), rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        const auto& step = *tutorial->Steps()[i];
        const auto& s = Complete(i).settings;
        EXPECT_EQ(step.Name(), rows[i].name);
        EXPECT_EQ(s.Type, rows[i].type);
        EXPECT_EQ(s._neededCount, rows[i].needed);
        EXPECT_EQ(s._intParam, rows[i].intParam);
        EXPECT_FLOAT_EQ(s.FloatParam, rows[i].seconds);
        EXPECT_EQ(step.FallbackStep(), rows[i].fallbackStep);
        if (rows[i].fallbackStep >= 0) {
            EXPECT_EQ(Fallback(i).settings.Type, T::GetTarget);
            EXPECT_EQ(Fallback(i).settings._intParam, rows[i].fallbackIntParam);
        }
        // No step ends the tutorial by itself; it completes by running off the end of the list.
        EXPECT_EQ(step.EarlyCompleteAction(), nullptr);
        EXPECT_FALSE(step.CompletesTutorial());
    }
    // Step 0 selects the character, then loads the tutorial match, forced.
    const auto& first = tutorial->Steps()[0]->Actions();
    ASSERT_EQ(first.size(), 2u);
    auto* load = dynamic_cast<Quillory::LoadGameModeStepAction*>(first[1].get());
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load->Selection().GameMode, Quillory::Match::GameMode::FirstStepsTutorial);
    EXPECT_EQ(load->Selection().Map, "Tutorial");
    EXPECT_TRUE(load->Force());
}

// The whole match as a player plays it: the first fight returns to GoToMobs once when the target
// is lost and ends by the watch when only three mobs are left (KillMobs unreported); the second
// wave, the trainer hurt while UseAbility is current, the kill; the tutorial is recorded at the end.
TEST_F(FirstStepsTutorialTest, TheTimelineRunsFromTheCharacterToTheTrainersDefeat) {
    // Each `Calls()` empties the log, so every expectation below covers just what happened since
    // the one before it.
    tutorial->Start();
    EXPECT_EQ(Calls(), Strings{"select Archer"});
    Complete(0).Report();
    Complete(1).Report();
    EXPECT_EQ(Calls(), (Strings{"tip key_0000", "joystick hint 1", "player debuffs"}));
    Complete(2).Report();
    EXPECT_EQ(Calls(), (Strings{"reminder off", "blink on", "tip key_0003"}));
    Complete(3).Report();
    EXPECT_EQ(Calls(), (Strings{"joystick hint off", "reminder on", "genius on", "tip key_0004"}));
    EXPECT_TRUE(Steps().IsMobsWatchRunning());
    // Leaving by the fallback returns to GoToMobs and also stops the mobs watch. The second entry
    // logs no "joystick hint 1", as that belongs to step 2.
    Fallback(4).Report();  // the aim target is lost
    EXPECT_EQ(Current(), 3);
    EXPECT_EQ(Calls(), (Strings{"reminder off", "blink on", "tip key_0003"})) << "the finger hint stays off";
    EXPECT_FALSE(Steps().IsMobsWatchRunning());
    Complete(3).Report();
    // Drops the calls of the second KillMobs start, which were already checked above.
    Calls();
    // Three mobs left is the watch's limit. It polls on frames, hence the two steps before the
    // jump to 5 is checked; the kill action itself is never reported.
    state->mobs = 3;
    tw.Step(2);
    EXPECT_EQ(Current(), 5);
    EXPECT_FALSE(Steps().IsMobsWatchRunning());
    EXPECT_EQ(Calls(), (Strings{"reminder off", "hide tip", "hide autoshoot_text", "open trap-0", "show bridgeAnimation"}));
    // The colliders go after a delay, so they are missing from the list above and appear within
    // this second.
    Seconds(1.0f);
    EXPECT_EQ(Calls(), Strings{"hide all collidersAfterMKilled"});
    Complete(5).Report();
    Complete(6).Report();
    EXPECT_EQ(Calls(), Strings{"tip key_0005"});
    // Step 7 stays current during both waits, because its action ends only when reported. The mobs
    // come from delays that started with the step: one by 0.95 s, the other two by about 1.55 s.
    Seconds(0.95f);
    EXPECT_EQ(Calls(), Strings{"mob 0"}) << "the second wave's first mob at 0.9 s";
    Seconds(0.6f);
    EXPECT_EQ(Calls(), (Strings{"mob 1", "mob 2"}));
    Complete(7).Report();
    EXPECT_EQ(Calls(), Strings{"second wave"});
    Complete(8).Report();
    EXPECT_EQ(Calls(), (Strings{"open trap-2", "genius off"}));
    Complete(9).Report();
    EXPECT_EQ(Calls(), (Strings{"ability message off", "hide tip", "tip key_0007", "focus trainer", "heal 100000"}));
    EXPECT_TRUE(Steps().IsTrainerWatchRunning());
    Complete(10).Report();
    EXPECT_EQ(Calls(), (Strings{"ability message on", "tip key_0008", "ability effect"}));
    // The ability is not granted on entering UseAbility but by a delay that runs out within this
    // time.
    Seconds(1.6f);
    EXPECT_EQ(Calls(), Strings{"grant ability"});
    // The trainer watch started in step 10 and survives into 11. Its jump goes straight to 13, so
    // the log shows UseAbility's two stop calls followed by the start of KillTrainer, and nothing
    // from 12.
    state->botHurt = true;
    tw.Step(2);
    EXPECT_EQ(Current(), 13) << "the first damage on the trainer, even while UseAbility is current";
    EXPECT_EQ(Calls(), (Strings{"hide all tutorial_ability_finger", "hide labelUseAbility", "tip key_0010", "weakened bots"}));
    EXPECT_FALSE(Steps().IsTrainerWatchRunning());
    Complete(13).Report();
    EXPECT_EQ(Calls(), Strings{"hide tip"});
    // Nothing is recorded while the last wait is still open, even though the trainer is already
    // beaten.
    EXPECT_TRUE(Completions().empty());
    Complete(14).Report();
    EXPECT_FALSE(tutorial->IsRunning());
    EXPECT_EQ(Completions(), (std::vector<Engine::Json>{Engine::Json{{"t", 2}}}));
    // Jumped-over and left steps are not reported: KillMobs (left by the watch) and UseAbility.
    EXPECT_EQ(reported, (std::vector<int32_t>{0, 1, 2, 3, 3, 5, 6, 7, 8, 9, 10, 13, 14}));
}

// Where the player already is ahead, the step's start callback jumps on at once.
struct JumpCase {
    // Becomes part of the generated test name, so it must be unique and made of letters and
    // digits.
    const char* name;
    int32_t step;
    std::function<void(FakeMatch::State&)> situation;
    int32_t expectedStep;
    Strings calls;
};
class FirstStepsJumpTest : public FirstStepsTutorialTest, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(FirstStepsJumpTest, JumpsAheadFromItsStart) {
    const auto& c = GetParam();
    tutorial->Start();
    // Set before the jump, because the start callback reads the state as soon as the step begins.
    // The log is then drained to drop the calls of step 0.
    c.situation(*state);
    Calls();
    tutorial->GoToStep(c.step);
    // Checked without stepping a frame: the second move happens inside the call to `GoToStep`, not
    // through a watch.
    EXPECT_EQ(Current(), c.expectedStep);
    EXPECT_EQ(Calls(), c.calls);
    EXPECT_TRUE(reported.empty()) << "a step left by a jump is not reported";
}

// The order of calls shows where each callback jumps. With two mobs, KillMobs leaves before
// starting the fight; without targets it first logs "reminder on", "genius on" and its tip, then
// ends it. In goToTrainerWithATarget, "heal 100000" comes after the calls of step 11, because the
// jump is nested in the start of step 10, whose remaining work runs once the jump returns.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstStepsJumpTest,
    ::testing::Values(
        JumpCase{"goToMobsWithThreeMobs", 3, [](FakeMatch::State& s) { s.mobs = 3; }, 5,
                 {"joystick hint off", "reminder off", "hide tip", "hide autoshoot_text", "open trap-0", "show bridgeAnimation"}},
        JumpCase{"killMobsWithTwoMobs", 4, [](FakeMatch::State& s) { s.mobs = 2; }, 5,
                 {"reminder off", "hide tip", "hide autoshoot_text", "open trap-0", "show bridgeAnimation"}},
        JumpCase{"killMobsWithoutTargets", 4, [](FakeMatch::State& s) { s.targets = false; }, 5,
                 {"reminder on", "genius on", "tip key_0004", "reminder off", "hide tip", "hide autoshoot_text",
                  "open trap-0", "show bridgeAnimation"}},
        JumpCase{"goToTrainerWithTheTrainerHurt", 10, [](FakeMatch::State& s) { s.botHurt = true; }, 13,
                 {"ability message off", "hide tip", "tip key_0007", "focus trainer", "heal 100000", "tip key_0010",
                  "weakened bots"}},
        JumpCase{"goToTrainerWithATarget", 10, [](FakeMatch::State& s) { s.localTarget = true; }, 11,
                 {"ability message off", "hide tip", "ability message on", "tip key_0008", "ability effect", "heal 100000"}},
        JumpCase{"useAbilityWhileActive", 11, [](FakeMatch::State& s) { s.abilityActive = true; }, 12,
                 {"hide all tutorial_ability_finger", "hide labelUseAbility", "ability message off", "tip key_0008"}}),
    [](const ::testing::TestParamInfo<JumpCase>& info) { return std::string(info.param.name); });

// A watch without a target registry: the first fight counts as over, the trainer watch just ends.
TEST_F(FirstStepsTutorialTest, WatchesWithoutTargetsEndTheFightAndQuietlyStop) {
    // Targets are still present on entering step 4, so the watch is running when they vanish; the
    // start callback's own check is covered by the jump cases.
    RunTo(4);
    state->targets = false;
    tw.Step(2);
    EXPECT_EQ(Current(), 5);
    // Step 10 starts its watch with no targets. Unlike the first fight, this must not count as a
    // result, so the step stays at 10.
    tutorial->GoToStep(10);
    tw.Step(2);
    EXPECT_FALSE(Steps().IsTrainerWatchRunning());
    EXPECT_EQ(Current(), 10);
}

// A skip in the middle of the match: nothing the steps started acts afterwards.
TEST_F(FirstStepsTutorialTest, AStoppedTutorialLeavesNoRoutineOrDelayedActionBehind) {
    RunTo(4);
    EXPECT_TRUE(Steps().IsMobsWatchRunning());
    // A plain jump does not stop the mobs watch, unlike the fallback, so both a routine and a
    // delay are alive when the tutorial is stopped.
    tutorial->GoToStep(11);  // the ability grant is scheduled
    EXPECT_TRUE(Steps().IsMobsWatchRunning());
    EXPECT_EQ(Steps().PendingDelays(), 1u);
    Calls();
    tutorial->Stop();
    // Either change would make a running watch jump: no mobs left ends the first fight, a hurt bot
    // leads to step 13.
    state->mobs = 0;
    state->botHurt = true;
    // Longer than the ability grant's delay, so a grant that outlived the stop would be in the
    // log.
    Seconds(2.0f);
    EXPECT_FALSE(Steps().IsMobsWatchRunning());
    EXPECT_FALSE(Steps().IsTrainerWatchRunning());
    EXPECT_EQ(Steps().PendingDelays(), 0u);
    EXPECT_EQ(Current(), -1) << "no jump brings the stopped tutorial back";
    EXPECT_EQ(Calls(), (Strings{"hide all tutorial_ability_finger", "hide labelUseAbility"})) << "only UseAbility's stop";
}

}  // namespace
