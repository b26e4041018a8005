/*
 * Google Test cases that drive the animator frame by frame and compare its states, clock, events
 * and parameters with values worked out by hand. Each test sets up a TestWorld before it creates
 * game objects, builds a controller graph from clips, states and transitions, gives it to an
 * Animator and, where time matters, steps the world. Within a frame a transition is decided from
 * the state's time before the advance, then the clock moves, and events and state updates see the
 * new time. Most expected frame numbers follow from that order. What callbacks saw is gathered in
 * recorder components or string logs and compared after the steps.
 */
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <utility>

#include "platform/animation/AnimationEventReceiver.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorOverrideController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"

using namespace Animation;
using Type = AnimatorControllerParameterType;

namespace {
// Seconds per world step. A quarter and its multiples are exact in binary floating point, so event
// and exit times that fall on a frame boundary, such as 0.5 s, are met on a predictable frame.
// Changing it shifts nearly every expected time and frame count below.
constexpr double kStep = 0.25;

// Records each event with the normalised time of the layer-0 state when it arrived.
class Recorder : public Engine::Behaviour, public AnimationEventReceiver {
public:
    std::vector<std::pair<std::string, float>> got;
    // Returning false leaves the event unhandled, which the animator reports as an error when no
    // receiver takes it. The name "Unknown" is reserved here for provoking that report, and such
    // events are not recorded.
    bool OnAnimationEvent(const AnimationEvent& e) override {
        if (e.functionName == "Unknown") return false;
        // The time is read during the callback, after the frame's advance, so an event placed at 0
        // s of a 1 s clip is recorded with 0.25 on the first frame. The recorder has to sit on the
        // same object as the animator, since it looks the animator up there.
        got.emplace_back(e.functionName, GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).normalizedTime);
        return true;
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count_if(got.begin(), got.end(), [&](const auto& p) { return p.first == name; }));
    }
};

// The graph shared by many tests. Layer 0 holds Idle, Shoot and Dead at positions 0, 1 and 2, and
// some tests index states by these positions, so the order of the AddState calls matters. The
// clips are kept as members so that a test can add events to them, even after an animator has
// started.
struct Fixture {
    std::shared_ptr<AnimationClip> idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    std::shared_ptr<AnimationClip> shoot = std::make_shared<AnimationClip>("ShootUpLayer", 0.5f, false);
    std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
    Fixture() {
        controller->AddParameter("Fire", Type::Trigger);
        controller->AddParameter("State", Type::Int);
        controller->AddParameter("ShootSpeedMultiplier", Type::Float);
        // Reaches the multiplier through back(), so it must stay directly behind the AddParameter
        // that creates it. A float parameter otherwise starts at 0, and a state whose speed is 0
        // stands still: Shoot would never come to its exit time.
        controller->parameters.back().defaultFloat = 1.0f;
        controller->AddParameter("BlockUsualShoot", Type::Bool);
        controller->AddLayer("Base Layer", 1.0f);
        controller->AddState("Idle", idle).transitions.push_back({"Shoot", {{AnimatorConditionMode::If, "Fire", 0}}});
        auto& s = controller->AddState("Shoot", shoot);
        // The parameter's value scales the state's clock: at 0.1 a step of 0.25 s moves the 0.5 s
        // clip by 0.025 s, which is 0.05 in normalised time.
        s.speedParameter = "ShootSpeedMultiplier";
        // No conditions, only an exit time of one full pass. At speed 1 the 0.5 s clip needs two
        // frames to get there, and the third frame takes the transition, because the time is
        // compared before the advance.
        s.transitions.push_back({"Idle", {}, true, 1.0f});
        controller->AddState("Dead", nullptr);
        // Considered whichever state layer 0 is in, so State = 3 leads to Dead from Idle as well
        // as from Shoot. Dead has no clip and no transitions of its own.
        controller->layers[0].anyStateTransitions.push_back({"Dead", {{AnimatorConditionMode::Equals, "State", 3}}});
        controller->AddLayer("Ability", 0.0f);
        // Uses the same clip object as Shoot on layer 0, so an event or an override for that clip
        // affects both layers. The layer's weight of 0 keeps its events silent until a test raises
        // it.
        controller->AddState("AbilityShoot", shoot, 1);
    }
    // All animators made from one fixture share its controller, while each has its own parameter
    // values and current state. The new animator is in the graph's first state, Idle, from the
    // start.
    Animator* Make(const char* name = "Char") {
        auto* go = Engine::GameObject::Create(name);
        auto* a = go->AddComponent<Animator>();
        a->SetRuntimeAnimatorController(controller);
        return a;
    }
};

bool InState(const Animator* a, const char* state, int32_t layer = 0) {
    return a->GetCurrentAnimatorStateInfo(layer).IsName(state);
}
}  // namespace

TEST(Animator, ParametersByNameAndHashWithWarningsForMistakes) {
    Testing::TestWorld tw(kStep);
    Fixture f;
    auto* a = f.Make();
    a->SetInteger(Animator::StringToHash("State"), 2);
    a->SetFloat("ShootSpeedMultiplier", 0.4f);
    a->SetBool("BlockUsualShoot", true);
    EXPECT_EQ(a->GetInteger("State"), 2);
    EXPECT_FLOAT_EQ(a->GetFloat(Animator::StringToHash("ShootSpeedMultiplier")), 0.4f);
    EXPECT_TRUE(a->GetBool("BlockUsualShoot"));
    // Each call misuses a parameter in one way. The cases cover names and hashes, and the text
    // must name the parameter, because a bare hash in a warning would tell a reader nothing.
    struct Mistake {
        const char* what;
        std::function<void()> call;
        const char* named;  // the warning names the parameter, also when asked by hash
    };
    const Mistake mistakes[] = {
        {"unknown name", [&] { a->SetFloat("Nope", 1.0f); }, "'Nope' does not exist"},
        {"int set as float", [&] { a->SetFloat("State", 1.0f); }, "'State' is of another type"},
        {"int set as float by hash", [&] { a->SetFloat(Animator::StringToHash("State"), 1.0f); },
         "'State' is of another type"},
        {"bool set as trigger", [&] { a->SetTrigger("BlockUsualShoot"); }, "'BlockUsualShoot' is of another type"},
    };
    for (const auto& m : mistakes) {
        // Cleared for each case so that the count of one belongs to this call alone.
        tw.ClearLogs();
        m.call();
        const auto lines = tw.Lines(Engine::LogType::Warning);
        // An ASSERT rather than an EXPECT, since the next check reads lines[0] and must not run on
        // an empty list.
        ASSERT_EQ(lines.size(), 1u) << m.what;
        EXPECT_NE(lines[0].find(m.named), std::string::npos) << m.what << ": " << lines[0];
    }
    // The refused float writes, by name and by hash, have left the integer at the value set before
    // them.
    EXPECT_EQ(a->GetInteger("State"), 2);
    a->logWarnings = false;
    tw.ClearLogs();
    a->SetFloat("Nope", 1.0f);
    EXPECT_TRUE(tw.Lines(Engine::LogType::Warning).empty());
}

TEST(Animator, TriggerIsConsumedByTheTransitionThatUsesItAndWaitsOtherwise) {
    Testing::TestWorld tw(kStep);
    Fixture f;
    auto* a = f.Make();
    // This first step leaves Idle at 0.25 s; without a trigger its only transition stays untaken.
    tw.Step();
    EXPECT_TRUE(InState(a, "Idle"));
    a->SetTrigger("Fire");
    tw.Step();
    EXPECT_TRUE(InState(a, "Shoot"));
    EXPECT_FALSE(a->GetBool("Fire"));  // consumed
    a->SetTrigger("Fire");             // Shoot has no transition on it: it waits
    // Shoot was entered on the previous step and already advanced to 0.25 s there, so this one
    // brings it to 0.5 s, the end of the clip. It does not leave yet, as the frame compared the
    // time before advancing.
    tw.Step();
    EXPECT_TRUE(a->GetBool("Fire"));
    tw.Step();  // Shoot reached its exit time (0.5 s): back to Idle, where the trigger fires at once
    EXPECT_TRUE(InState(a, "Idle"));
    // A layer takes one transition in a frame: the step before moved Shoot to Idle with the
    // trigger still set, and only this one uses the trigger to go back to Shoot.
    tw.Step();
    EXPECT_TRUE(InState(a, "Shoot"));
    EXPECT_FALSE(a->GetBool("Fire"));
    a->SetTrigger("Fire");
    a->ResetTrigger("Fire");
    EXPECT_FALSE(a->GetBool("Fire"));
    // The trigger has been withdrawn, so the integer alone must bring about the next change of
    // state.
    a->SetInteger("State", 3);  // from any state
    tw.Step();
    EXPECT_TRUE(InState(a, "Dead"));
    tw.Step(3);
    EXPECT_TRUE(InState(a, "Dead"));  // no re-entry while the condition holds
}

TEST(Animator, ClipEventsFireOncePerPassAtTheirTime) {
    Testing::TestWorld tw(kStep);
    Fixture f;
    // The events are added out of time order on purpose of coverage: the expected list shows them
    // delivered by time, with 0 s before 0.5 s.
    f.idle->AddEvent(0.5f, "Half");
    f.idle->AddEvent(0.0f, "Begin");
    f.idle->AddEvent(0.3f, "Unknown");
    auto* a = f.Make();
    auto* rec = a->gameObject()->AddComponent<Recorder>();
    tw.Step(10);  // 2.5 s of a 1 s looping clip
    // An event is due on the frame whose advance reaches its time. Half at 0.5 s comes on frame 2
    // and is recorded with 0.5. Begin at 0 s comes on frame 1, and then on each frame that
    // completes a pass, so the second one is recorded with 1.0. The recorded times keep growing
    // across loops and do not wrap.
    const std::vector<std::pair<std::string, float>> want = {
        {"Begin", 0.25f}, {"Half", 0.5f}, {"Begin", 1.0f}, {"Half", 1.5f}, {"Begin", 2.0f}, {"Half", 2.5f}};
    EXPECT_EQ(rec->got, want);
    // The event at 0.3 s falls between frames and comes with the advance to 0.5, 1.5 and 2.5 s,
    // which makes three passes and three errors.
    EXPECT_EQ(tw.Lines(Engine::LogType::Error).size(), 3u);  // the unhandled event, once per pass

    // A clip that plays once fires its events once, however long the state lasts.
    rec->got.clear();
    // Added to a clip the running animator's controller already uses; the event still has to be
    // noticed when the state plays.
    f.shoot->AddEvent(0.4f, "ShootEndedEvent");
    a->Play("Shoot", 0, 0.0f);
    a->SetFloat("ShootSpeedMultiplier", 0.1f);
    // At a tenth of the speed a step covers 0.025 s of the clip, so 40 steps are enough to pass
    // the event at 0.4 s and the end at 0.5 s.
    tw.Step(40);
    EXPECT_EQ(rec->Count("ShootEndedEvent"), 1);
}

// A play at a normalised time places the clock by the entered state's clip (0.5 s), not by the one
// the layer leaves (1 s), and the state's speed counts from there.
TEST(Animator, PlayAtANormalisedTimeMeasuresItByTheEnteredState) {
    Testing::TestWorld tw(kStep);
    Fixture f;
    auto* a = f.Make();
    // Two steps put Idle at 0.5 s, so the layer has a clock of its own that the later Play must
    // replace and not carry over.
    tw.Step(2);
    ASSERT_TRUE(InState(a, "Idle"));
    a->SetFloat("ShootSpeedMultiplier", 0.1f);
    // Half of the 0.5 s clip is 0.25 s. Measured by Idle's 1 s clip it would be 0.5 s, already the
    // end of Shoot, and the exit transition would leave the state on the next step.
    a->Play("Shoot", 0, 0.5f);
    tw.Step();
    ASSERT_TRUE(InState(a, "Shoot"));
    // 0.25 s plus 0.1 times 0.25 s is 0.275 s, and divided by the 0.5 s length that gives 0.55.
    // The following step adds another 0.05. The tolerance is there because 0.1 has no exact float
    // value.
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.55f, 1e-4);
    tw.Step();
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-4);
}

TEST(Animator, ZeroWeightLayerFiresNoEventsAndPlayPicksTheLayer) {
    Testing::TestWorld tw(kStep);
    Fixture f;
    f.shoot->AddEvent(0.1f, "ShootEvent");
    auto* a = f.Make();
    auto* rec = a->gameObject()->AddComponent<Recorder>();
    EXPECT_EQ(a->GetLayerIndex("Ability"), 1);
    // Without a layer argument the state is searched for by name across the layers, and this one
    // is found on layer 1.
    a->Play("AbilityShoot");
    tw.Step(2);
    // The layer runs its state although its weight is 0; only the delivery of events is held back.
    EXPECT_TRUE(InState(a, "AbilityShoot", 1));
    EXPECT_EQ(rec->Count("ShootEvent"), 0);
    a->SetLayerWeight(1, 1.0f);
    // Starts the clip again from 0. The two steps above already carried it past the event at 0.1 s
    // to its end, and a clip that does not loop would not bring the event a second time.
    a->Play("AbilityShoot", 1, 0.0f);
    tw.Step();
    EXPECT_EQ(rec->Count("ShootEvent"), 1);
    a->SetLayerWeight(0, 0.0f);  // the base layer stays at 1
    EXPECT_EQ(a->GetLayerWeight(0), 1.0f);
    tw.ClearLogs();
    // A state name that no layer has gives one warning. The logs are cleared just before so that
    // nothing earlier is counted.
    a->Play("Nowhere");
    EXPECT_EQ(tw.Lines(Engine::LogType::Warning).size(), 1u);
}

TEST(Animator, OverrideClipsReplaceLengthsAndEvents) {
    Testing::TestWorld tw(kStep);
    Fixture f;
    auto over = std::make_shared<AnimatorOverrideController>(f.controller);
    auto longShoot = std::make_shared<AnimationClip>("Cat_Shoot", 2.0f, false);
    // 0.8 of the 2 s clip is 1.6 s: AddEvent takes seconds, not normalised time.
    longShoot->AddEvent(0.8f * longShoot->length(), "ShootEndedEvent");
    std::vector<ClipPair> pairs;
    over->GetOverrides(pairs);
    // One pair for each distinct clip of the base graph, not for each state: Shoot and
    // AbilityShoot share a clip, Idle has the other, and Dead has none.
    ASSERT_EQ(pairs.size(), 2u);
    // Bound by reference so that the replacement is written into the vector handed to
    // ApplyOverrides. The pair for Idle is left as it came, and its override reads as null
    // afterwards.
    for (auto& [base, o] : pairs) {
        if (base->name() == "ShootUpLayer") o = longShoot;
    }
    over->ApplyOverrides(pairs);
    EXPECT_EQ(over->Get("ShootUpLayer"), longShoot);
    EXPECT_EQ(over->Get("Idle"), nullptr);

    auto* a = Engine::GameObject::Create("Cat")->AddComponent<Animator>();
    a->SetRuntimeAnimatorController(over);
    auto* rec = a->gameObject()->AddComponent<Recorder>();
    a->Play("Shoot");
    tw.Step();
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, 2.0f);
    // Seven steps in all bring the state to 1.75 s. The sixth ends at 1.5 s, before the event at
    // 1.6 s, so it is the seventh that delivers it, at 1.75 / 2 = 0.875.
    tw.Step(6);
    ASSERT_EQ(rec->Count("ShootEndedEvent"), 1);
    EXPECT_FLOAT_EQ(rec->got[0].second, 0.875f);  // first frame at or past 1.6 s of 2 s
    EXPECT_EQ(f.shoot->events().size(), 0u);      // the base clip is untouched
}

namespace {
struct Log {
    std::vector<std::string> lines;
};
// Logs its callbacks and clears a parameter of the animator once per entry, near the end of the
// state. The Log is not owned and must outlive every animator step that can reach this object.
class ResetOnEnd : public StateMachineBehaviour {
public:
    explicit ResetOnEnd(Log* log) : log_(log) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int32_t layer) override {
        // Set back on each entry, because the same object serves the state again when the animator
        // returns to it; left true, a second visit would never clear the parameter.
        endCalled = false;
        log_->lines.push_back("enter " + std::to_string(layer));
    }
    void OnStateUpdate(Animator& a, const AnimatorStateInfo& info, int32_t) override {
        log_->lines.push_back("update " + std::to_string(info.normalizedTime));
        // The flag keeps the write to a single update even if later updates are past the threshold
        // too. With the 0.5 s clip the updates see 0.5 and then 1.0, so the second one triggers
        // it.
        if (!endCalled && info.normalizedTime >= 0.9f) {
            endCalled = true;
            a.SetBool("BlockUsualShoot", false);
        }
    }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int32_t) override { log_->lines.push_back("exit"); }
    bool endCalled = false;

private:
    Log* log_;
};
}  // namespace

TEST(Animator, StateBehavioursSeeEnterUpdatesWithNormalisedTimeAndExit) {
    Testing::TestWorld tw(kStep);
    Fixture f;
    Log log;
    // The graph stores a factory, not an object, so every animator using the graph builds its own
    // behaviour with its own endCalled. Position 1 is Shoot.
    f.controller->layers[0].states[1].behaviours.push_back([&log] { return std::make_unique<ResetOnEnd>(&log); });
    auto* a = f.Make();
    auto* b = f.Make("Other");  // its own behaviour instances
    a->SetBool("BlockUsualShoot", true);
    a->SetTrigger("Fire");
    // Frame 1 takes the trigger, enters Shoot and advances it to 0.5. Frame 2 updates it at 1.0,
    // and frame 3 finds the exit time reached and calls exit with no further update.
    tw.Step(3);
    const std::vector<std::string> want = {"enter 0", "update 0.500000", "update 1.000000", "exit"};
    // The exact comparison also covers the second animator: its behaviour writes to the same log,
    // so a callback on it would add lines. std::to_string prints a float with six decimals, which
    // explains the expected texts.
    EXPECT_EQ(log.lines, want);
    EXPECT_FALSE(a->GetBool("BlockUsualShoot"));
    EXPECT_TRUE(InState(b, "Idle"));
}

TEST(Animator, DeactivationResetsStateAndParametersButDisablingPauses) {
    Testing::TestWorld tw(kStep);
    Fixture f;
    auto* a = f.Make();
    // Not the default value, so that both keeping it while disabled and losing it on deactivation
    // can be seen.
    a->SetInteger("State", 3);
    tw.Step();
    a->SetEnabled(false);
    tw.Step(4);
    const float before = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
    a->SetEnabled(true);
    EXPECT_EQ(a->GetInteger("State"), 3);
    // The one step before disabling moved the clock by 0.25 s, and the four steps after it must
    // add nothing.
    EXPECT_FLOAT_EQ(before, 0.25f);  // nothing ran while disabled
    a->gameObject()->SetActive(false);
    // Turning the object off and on again restores the parameters to their defaults at once,
    // before another step. State is 0 again, so the any-state transition to Dead no longer applies
    // on the step below.
    a->gameObject()->SetActive(true);
    EXPECT_EQ(a->GetInteger("State"), 0);
    tw.Step();
    EXPECT_TRUE(InState(a, "Idle"));
}

namespace {
// Replaces its animator's controller from inside one of its own callbacks, then writes to itself.
class SwapsController : public StateMachineBehaviour {
public:
    enum class When { Enter, Update, Exit };
    // The replacement controller and the log are given from outside; the object holds a share of
    // the controller, so it stays alive until the swap.
    SwapsController(When when, std::shared_ptr<AnimatorController> next, Log* log)
        : when_(when), next_(std::move(next)), log_(log) {}
    void OnStateEnter(Animator& a, const AnimatorStateInfo&, int32_t) override { Maybe(a, When::Enter); }
    void OnStateUpdate(Animator& a, const AnimatorStateInfo&, int32_t) override { Maybe(a, When::Update); }
    void OnStateExit(Animator& a, const AnimatorStateInfo&, int32_t) override { Maybe(a, When::Exit); }

private:
    void Maybe(Animator& a, When now) {
        // Acts on one chosen callback and one time only, so a second call of that callback does
        // not replace the controller again.
        if (now != when_ || swapped_) return;
        // The animator gives up its old layers here, and this behaviour with them, while its own
        // callback is still running. The writes that follow touch members of this object, so they
        // rely on the animator keeping it alive until the call returns.
        a.SetRuntimeAnimatorController(next_);
        swapped_ = true;  // this object belongs to the replaced layers by now
        log_->lines.push_back("swapped");
    }
    When when_;
    std::shared_ptr<AnimatorController> next_;
    Log* log_;
    bool swapped_ = false;
};
// A witness registered behind SwapsController on the same state. A line from it after "swapped"
// would show that callbacks of the replaced state went on.
class Later : public StateMachineBehaviour {
public:
    explicit Later(Log* log) : log_(log) {}
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int32_t) override { log_->lines.push_back("later enter"); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo&, int32_t) override { log_->lines.push_back("later update"); }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int32_t) override { log_->lines.push_back("later exit"); }

private:
    Log* log_;
};
}  // namespace

// The behaviour that replaces the controller outlives its own call, the behaviours after it on the
// old state are not called, and the new controller starts from its default state on the next frame.
TEST(Animator, AStateBehaviourMayReplaceTheControllerFromItsOwnCallback) {
    // One round for each callback that can make the swap. The animator is in a different part of
    // its frame in each: entering the state, updating it, or leaving it.
    for (const auto when : {SwapsController::When::Enter, SwapsController::When::Update, SwapsController::When::Exit}) {
        Testing::TestWorld tw(kStep);
        Log log;
        auto next = std::make_shared<AnimatorController>();
        next->AddLayer("Base Layer", 1.0f);
        next->AddState("Rest", std::make_shared<AnimationClip>("Rest", 1.0f, true));
        Fixture f;
        auto& shoot = f.controller->layers[0].states[1].behaviours;
        shoot.push_back([&] { return std::make_unique<SwapsController>(when, next, &log); });
        // Must be pushed second: behaviours are called in the order of the list, and only one
        // behind the swapping behaviour can show that the rest of the list is skipped.
        shoot.push_back([&] { return std::make_unique<Later>(&log); });
        auto* a = f.Make();
        a->SetTrigger("Fire");
        // The exit round needs all four frames: Shoot is entered on frame 1, reaches its end on
        // frame 2 and leaves on frame 3, where the swap happens, so frame 4 is the first one for
        // the new controller.
        tw.Step(4);
        ASSERT_FALSE(log.lines.empty());
        EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "swapped"), 1);
        // Counting starts at the swap because earlier lines are legitimate. In the update round,
        // for example, "later enter" comes before it.
        const auto after = std::find(log.lines.begin(), log.lines.end(), "swapped");
        EXPECT_EQ(std::count(after, log.lines.end(), "later enter") + std::count(after, log.lines.end(), "later update") +
                      std::count(after, log.lines.end(), "later exit"),
                  0);
        EXPECT_EQ(a->runtimeAnimatorController(), next);
        EXPECT_TRUE(InState(a, "Rest"));
    }
}

// What the animator reads of its controller follows the controller's later changes at once: an
// override set or applied while its state plays, and a base graph swapped under the override.
TEST(Animator, ChangesOfAPlayingOverrideControllerAreSeenAtOnce) {
    Testing::TestWorld tw(kStep);
    Fixture f;
    auto over = std::make_shared<AnimatorOverrideController>(f.controller);
    auto* a = Engine::GameObject::Create("Cat")->AddComponent<Animator>();
    a->SetRuntimeAnimatorController(over);
    // The override takes state names from its base graph, so Shoot can be played although only
    // clips belong to the override itself.
    a->Play("Shoot");
    tw.Step();
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, 0.5f);

    struct Case {
        const char* what;
        std::function<void()> change;
        float length;
    };
    auto twoSeconds = std::make_shared<AnimationClip>("Long", 2.0f, false);
    auto threeSeconds = std::make_shared<AnimationClip>("Longer", 3.0f, false);
    // The cases build on each other and keep this order: the second replaces the clip set by the
    // first, and the last takes the override away, which brings back the base clip's 0.5 s.
    const std::vector<Case> cases = {
        {"set by name", [&] { over->Set("ShootUpLayer", twoSeconds); }, 2.0f},
        {"applied as pairs", [&] { over->ApplyOverrides({{f.shoot, threeSeconds}}); }, 3.0f},
        {"cleared", [&] { over->Set("ShootUpLayer", nullptr); }, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        // Read with no step in between, so a length or clip remembered from the last frame would
        // fail here.
        EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, c.length);
        EXPECT_EQ(a->CurrentClip(0)->length(), c.length);
    }

    // Another base: the same state positions now name the new graph's states and clips.
    auto other = std::make_shared<AnimatorController>();
    other->AddParameter("Fire", Type::Trigger);
    other->AddLayer("Base Layer", 1.0f);
    other->AddState("Rest", std::make_shared<AnimationClip>("Rest", 4.0f, true));
    other->AddState("Run", std::make_shared<AnimationClip>("Run", 6.0f, true));
    // The animator was in layer 0 at position 1. That position is Shoot in the old graph and Run
    // in the new one, so it reports Run and its 6 s at once, without a transition. Names of the
    // old graph, such as Ability and Shoot, are no longer found.
    over->SetRuntimeAnimatorController(other);
    EXPECT_TRUE(InState(a, "Run"));
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, 6.0f);
    EXPECT_EQ(a->GetLayerIndex("Ability"), -1);
    EXPECT_TRUE(a->HasState(0, Animator::StringToHash("Rest")));
    EXPECT_FALSE(a->HasState(0, Animator::StringToHash("Shoot")));

    // A new controller in place of the override reads its own graph.
    a->SetRuntimeAnimatorController(f.controller);
    EXPECT_TRUE(InState(a, "Idle"));
    EXPECT_EQ(a->GetLayerIndex("Ability"), 1);
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).length, 1.0f);
}

// Parameters are found by hash in the graph's order: the first of a hash wins, whatever its type.
TEST(Animator, ParameterLookUpTakesTheFirstOfAHash) {
    Testing::TestWorld tw(kStep);
    auto graph = std::make_shared<AnimatorController>();
    // Two parameters of one name and so of one hash. The integer is first and hides the float
    // entirely: float writes are refused and float reads give 0.
    graph->AddParameter("Speed", Type::Int);
    graph->AddParameter("Speed", Type::Float);
    graph->AddParameter("Other", Type::Float);
    graph->AddState("Idle", nullptr);
    auto* a = Engine::GameObject::Create("Cat")->AddComponent<Animator>();
    a->logWarnings = false;
    a->SetRuntimeAnimatorController(graph);
    a->SetFloat("Speed", 2.0f);  // the int comes first: refused
    a->SetInteger("Speed", 5);
    a->SetFloat("Other", 3.0f);
    EXPECT_EQ(a->GetInteger("Speed"), 5);
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0.0f);
    EXPECT_FLOAT_EQ(a->GetFloat("Other"), 3.0f);
    EXPECT_FALSE(a->HasParameter("Missing"));

    // Many parameters: each keeps its own value, and unknown names stay unknown.
    auto many = std::make_shared<AnimatorController>();
    // Even numbers become floats and odd ones integers, so that neighbours differ in type and a
    // lookup that lands one place off would show.
    for (int i = 0; i < 70; ++i) many->AddParameter("P" + std::to_string(i), i % 2 ? Type::Int : Type::Float);
    many->AddState("Idle", nullptr);
    auto* b = Engine::GameObject::Create("Many")->AddComponent<Animator>();
    b->logWarnings = false;
    b->SetRuntimeAnimatorController(many);
    for (int i = 0; i < 70; ++i) {
        if (i % 2) b->SetInteger("P" + std::to_string(i), i);
        else b->SetFloat("P" + std::to_string(i), float(i) + 0.5f);
    }
    // Reads back in a second pass, after all the writes, so that a write that spilled into another
    // parameter is caught.
    for (int i = 0; i < 70; ++i) {
        const std::string name = "P" + std::to_string(i);
        EXPECT_TRUE(b->HasParameter(name)) << name;
        if (i % 2) EXPECT_EQ(b->GetInteger(name), i) << name;
        else EXPECT_FLOAT_EQ(b->GetFloat(name), float(i) + 0.5f) << name;
    }
    // Seventy names that were never added, as many as exist, so that a lookup which confuses a
    // missing hash with a present one has many chances to show it.
    for (int i = 70; i < 140; ++i) EXPECT_FALSE(b->HasParameter("P" + std::to_string(i)));
}

// A parameter's position is found only for its own type, names the value its name reads, and
// stays good until another controller lays the parameters out again.
TEST(Animator, ParameterPositionsHoldUntilTheParametersAreLaidOutAgain) {
    Testing::TestWorld tw(kStep);
    auto graph = std::make_shared<AnimatorController>();
    graph->AddParameter("State", Type::Int);
    graph->AddParameter("Speed", Type::Float);
    graph->AddState("Idle", nullptr);
    auto* a = Engine::GameObject::Create("Cat")->AddComponent<Animator>();
    a->logWarnings = false;
    a->SetRuntimeAnimatorController(graph);
    struct Case {
        const char* name;
        Type type;
        bool found;
    };
    // Found means a position of zero or more. A right name with the wrong type is refused like a
    // missing name, which keeps a caller from writing an integer through a float's position.
    const Case cases[] = {{"State", Type::Int, true},   {"Speed", Type::Float, true}, {"Speed", Type::Int, false},
                          {"State", Type::Bool, false}, {"Missing", Type::Float, false}};
    for (const Case& c : cases) EXPECT_EQ(a->ParameterPosition(Animator::StringToHash(c.name), c.type) >= 0, c.found) << c.name;
    // Callers that keep positions can compare this number to learn whether they are still good.
    // Neither writes nor a step change it; only a new set of parameters does.
    const uint64_t layout = a->parameterLayout();
    a->SetFloatAt(a->ParameterPosition(Animator::StringToHash("Speed"), Type::Float), 1.5f);
    a->SetIntegerAt(a->ParameterPosition(Animator::StringToHash("State"), Type::Int), 3);
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 1.5f);
    EXPECT_EQ(a->GetInteger("State"), 3);
    tw.Step();
    EXPECT_EQ(a->parameterLayout(), layout);

    // The same names in another order: the layout moves and the positions follow the names.
    auto other = std::make_shared<AnimatorController>();
    other->AddParameter("Speed", Type::Float);
    other->AddParameter("State", Type::Int);
    other->AddState("Idle", nullptr);
    a->SetRuntimeAnimatorController(other);
    EXPECT_NE(a->parameterLayout(), layout);
    // The position is looked up again after the change. One kept from the first graph could name
    // Speed here, since the two parameters have changed places.
    a->SetIntegerAt(a->ParameterPosition(Animator::StringToHash("State"), Type::Int), 4);
    EXPECT_EQ(a->GetInteger("State"), 4);
    // The 1.5 written under the first controller is gone, and the integer write above has not
    // ended up in the float.
    EXPECT_FLOAT_EQ(a->GetFloat("Speed"), 0.0f);
}

// A transition waits while its parameters hold still and is taken on the first frame after one
// changes to a value its conditions accept, whichever kind of condition reads it.
TEST(Animator, TransitionsAreTakenTheFrameTheirParameterChanges) {
    struct Case {
        const char* what;
        AnimatorCondition condition;
        std::function<void(Animator&)> quiet;  // writes that leave the conditions unmet
        std::function<void(Animator&)> meet;
    };
    // The quiet writes sit at the edge of their conditions where there is one: 0.5 is not greater
    // than 0.5, and a write to Other concerns no condition. In the Less case Speed is first
    // written as -0.0, which equals 0.0 and meets nothing, and then as -1.0, which must still be
    // noticed. The last two cases write by position instead of by name and must wake the
    // transition just the same.
    const std::vector<Case> cases = {
        {"int equals", {AnimatorConditionMode::Equals, "State", 2}, [](Animator& a) { a.SetInteger("State", 1); },
         [](Animator& a) { a.SetInteger("State", 2); }},
        {"float greater", {AnimatorConditionMode::Greater, "Speed", 0.5f}, [](Animator& a) { a.SetFloat("Speed", 0.5f); },
         [](Animator& a) { a.SetFloat("Speed", 0.75f); }},
        {"bool if", {AnimatorConditionMode::If, "Run", 0}, [](Animator& a) { a.SetBool("Run", false); },
         [](Animator& a) { a.SetBool("Run", true); }},
        {"trigger", {AnimatorConditionMode::If, "Go", 0}, [](Animator& a) { a.ResetTrigger("Go"); },
         [](Animator& a) { a.SetTrigger("Go"); }},
        {"unconditioned float written", {AnimatorConditionMode::Less, "Speed", 0.0f},
         [](Animator& a) { a.SetFloat("Other", 3.0f); }, [](Animator& a) { a.SetFloat("Speed", -0.0f), a.SetFloat("Speed", -1.0f); }},
        {"int written at its position", {AnimatorConditionMode::Equals, "State", 2},
         [](Animator& a) { a.SetIntegerAt(a.ParameterPosition(Animator::StringToHash("State"), Type::Int), 1); },
         [](Animator& a) { a.SetIntegerAt(a.ParameterPosition(Animator::StringToHash("State"), Type::Int), 2); }},
        {"float written at its position", {AnimatorConditionMode::Greater, "Speed", 0.5f},
         [](Animator& a) { a.SetFloatAt(a.ParameterPosition(Animator::StringToHash("Speed"), Type::Float), 0.5f); },
         [](Animator& a) { a.SetFloatAt(a.ParameterPosition(Animator::StringToHash("Speed"), Type::Float), 0.75f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Testing::TestWorld tw(kStep);
        auto graph = std::make_shared<AnimatorController>();
        graph->AddParameter("State", Type::Int);
        graph->AddParameter("Speed", Type::Float);
        graph->AddParameter("Run", Type::Bool);
        graph->AddParameter("Go", Type::Trigger);
        graph->AddParameter("Other", Type::Float);
        graph->AddLayer("Base Layer", 1.0f);
        graph->AddState("Idle", std::make_shared<AnimationClip>("Idle", 1.0f, true)).transitions.push_back({"Move", {c.condition}});
        graph->AddState("Move", std::make_shared<AnimationClip>("Move", 1.0f, true));
        auto* a = Engine::GameObject::Create("Cat")->AddComponent<Animator>();
        a->SetRuntimeAnimatorController(graph);
        // The same write is repeated three times, so the first may change the value and the others
        // leave it as it is. Neither a change that does not meet the condition nor a repeated
        // write may end the wait.
        for (int i = 0; i < 3; ++i) {
            c.quiet(*a);
            tw.Step();
            EXPECT_TRUE(InState(a, "Idle"));
        }
        // Written between frames; the very next step must take the transition.
        c.meet(*a);
        tw.Step();
        EXPECT_TRUE(InState(a, "Move"));
    }
}

// A base graph swapped under a waiting override is read afresh: its own transitions count.
TEST(Animator, AnotherBaseUnderTheOverrideTakesItsOwnTransitions) {
    Testing::TestWorld tw(kStep);
    auto first = std::make_shared<AnimatorController>();
    first->AddParameter("State", Type::Int);
    // A transition that waits on a value State never gets here, so the animator settles in Idle
    // with nothing to do.
    first->AddState("Idle", nullptr).transitions.push_back({"Idle", {{AnimatorConditionMode::Equals, "State", 9}}});
    first->AddState("Move", nullptr);
    auto second = std::make_shared<AnimatorController>();
    second->AddParameter("State", Type::Int);
    // True from the beginning, since State is 0. No parameter is written after the swap, so the
    // new transition is only taken if the change of graph itself makes the animator look again.
    second->AddState("Idle", nullptr).transitions.push_back({"Move", {{AnimatorConditionMode::Equals, "State", 0}}});
    second->AddState("Move", nullptr);
    auto over = std::make_shared<AnimatorOverrideController>(first);
    auto* a = Engine::GameObject::Create("Cat")->AddComponent<Animator>();
    a->SetRuntimeAnimatorController(over);
    tw.Step(3);
    EXPECT_TRUE(InState(a, "Idle"));
    over->SetRuntimeAnimatorController(second);
    tw.Step();
    EXPECT_TRUE(InState(a, "Move"));
}

// A state with transitions of both kinds: the exit-time one is taken once its time comes while
// the others wait on their parameters, and a parameter that changes wins by its place in the list.
TEST(Animator, ExitTimeAndParameterTransitionsOfOneStateKeepTheirOrder) {
    struct Case {
        const char* what;
        int changeAtFrame;  // -1: never
        const char* expected;
    };
    // At a quarter second a frame, the one-second "Shoot" reaches its exit time (0.75) on frame 4.
    const std::vector<Case> cases = {
        {"time alone", -1, "After"},
        {"parameter before the time", 2, "Cancelled"},
        {"parameter on the frame the time comes", 4, "Cancelled"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Testing::TestWorld tw(kStep);
        auto graph = std::make_shared<AnimatorController>();
        graph->AddParameter("Cancel", Type::Bool);
        graph->AddParameter("Other", Type::Int);
        graph->AddLayer("Base Layer", 1.0f);
        auto& shoot = graph->AddState("Shoot", std::make_shared<AnimationClip>("Shoot", 1.0f, false));
        // Listed before the timed transition, which decides the last case: on frame 4 both are
        // ready, and the first in the list is taken.
        shoot.transitions.push_back({"Cancelled", {{AnimatorConditionMode::If, "Cancel", 0}}});
        // Needs its condition and its time together. The condition holds throughout, as Other is 0
        // or 1 and never 5, so only the exit time keeps it back.
        shoot.transitions.push_back({"After", {{AnimatorConditionMode::NotEqual, "Other", 5}}, true, 0.75f});
        graph->AddState("Cancelled", nullptr);
        graph->AddState("After", nullptr);
        auto* a = Engine::GameObject::Create("Cat")->AddComponent<Animator>();
        a->SetRuntimeAnimatorController(graph);
        const char* state = "Shoot";
        for (int frame = 1; frame <= 6 && std::string(state) == "Shoot"; ++frame) {
            if (frame == c.changeAtFrame) a->SetBool("Cancel", true);
            // Written on every frame to a parameter that the timed transition reads. The write
            // must not lead to After before 0.75 is reached.
            a->SetInteger("Other", 1);
            tw.Step();
            for (const char* s : {"Cancelled", "After"})
                if (InState(a, s)) state = s;
        }
        EXPECT_STREQ(state, c.expected);
    }
}

// A transition with an exit time is taken on the first frame whose state time (read before the
// frame's advance) has reached it, whatever changed the time's pace or the clip's length on the way.
TEST(Animator, ExitTimesAreMetTheFrameTheStateTimeReachesThem) {
    struct Case {
        const char* what;
        std::vector<float> exitTimes;  // the state's own timed transitions, in order ("Done" is the last)
        std::optional<float> anyStateExit;
        int changeAtFrame;  // the change is made before that frame's step (-1: none)
        std::function<void(Animator&, AnimationClip&, AnimatorOverrideController&)> change;
        int expectedFrame;  // -1: still waiting after ten frames
    };
    auto none = [](Animator&, AnimationClip&, AnimatorOverrideController&) {};
    // Expected frames come from the time read before each advance. One exit time of 0.75 sees 0,
    // 0.25, 0.5 and 0.75, so frame 4. For the longer override the elapsed 0.25 s is kept as the
    // length becomes 2 s, so 0.75 now means 1.5 s, which frame 7 reads. Sped up from frame 2, the
    // time goes 0.25, 0.75, so frame 3.
    const std::vector<Case> cases = {
        {"one exit time", {0.75f}, std::nullopt, -1, none, 4},
        {"at the entry time", {0.0f}, std::nullopt, -1, none, 1},
        {"the earlier of two", {0.9f, 0.5f}, std::nullopt, -1, none, 3},
        {"from any state first", {0.75f}, 0.5f, -1, none, 3},
        {"clip shortened", {0.75f}, std::nullopt, 2, [](Animator&, AnimationClip& c, AnimatorOverrideController&) { c.SetLength(0.5f); }, 3},
        {"sped up", {0.75f}, std::nullopt, 2, [](Animator& a, AnimationClip&, AnimatorOverrideController&) { a.SetFloat("Pace", 2.0f); }, 3},
        {"animator sped up", {0.75f}, std::nullopt, 2, [](Animator& a, AnimationClip&, AnimatorOverrideController&) { a.speed = 2.0f; }, 3},
        {"longer override", {0.75f}, std::nullopt, 2,
         [](Animator&, AnimationClip&, AnimatorOverrideController& o) { o.Set("Wait", std::make_shared<AnimationClip>("Slow", 2.0f, false)); }, 7},
        {"running backwards", {0.5f}, std::nullopt, 1, [](Animator& a, AnimationClip&, AnimatorOverrideController&) { a.SetFloat("Pace", -1.0f); }, -1},
        {"paused", {0.5f}, std::nullopt, 2, [](Animator& a, AnimationClip&, AnimatorOverrideController&) { a.SetFloat("Pace", 0.0f); }, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Testing::TestWorld tw(kStep);
        auto clip = std::make_shared<AnimationClip>("Wait", 1.0f, false);
        auto graph = std::make_shared<AnimatorController>();
        graph->AddParameter("Pace", Type::Float);
        graph->parameters.back().defaultFloat = 1.0f;
        graph->AddLayer("Base Layer", 1.0f);
        auto& wait = graph->AddState("Wait", clip);
        wait.speedParameter = "Pace";
        // All but the last lead to Other. In the case with two times, 0.9 is listed first but 0.5
        // comes first, so list order alone must not decide while only one of them is due.
        for (size_t i = 0; i < c.exitTimes.size(); ++i)
            wait.transitions.push_back({i + 1 == c.exitTimes.size() ? "Done" : "Other", {}, true, c.exitTimes[i]});
        if (c.anyStateExit) graph->layers[0].anyStateTransitions.push_back({"Done", {}, true, *c.anyStateExit});
        graph->AddState("Done", nullptr);
        graph->AddState("Other", nullptr);
        auto over = std::make_shared<AnimatorOverrideController>(graph);
        auto* a = Engine::GameObject::Create("Cat")->AddComponent<Animator>();
        a->SetRuntimeAnimatorController(over);
        int reached = -1;
        // Ends on the first frame in Done, so reached is the frame of the transition itself. Ten
        // frames would take an unchanged clip well past each exit time, which is what makes -1
        // meaningful for the backward and paused cases.
        for (int frame = 1; frame <= 10 && reached < 0; ++frame) {
            if (frame == c.changeAtFrame) c.change(*a, *clip, *over);
            tw.Step();
            EXPECT_FALSE(InState(a, "Other")) << frame;
            if (InState(a, "Done")) reached = frame;
        }
        EXPECT_EQ(reached, c.expectedFrame);
    }
}

// The clock passes over a destroyed state machine, drops it, and keeps advancing the others; one
// added later starts on its next frame.
TEST(Animator, TheClockAdvancesTheLivingAfterOthersAreDestroyed) {
    struct Case {
        const char* what;
        std::vector<int> destroyed;  // by position, destroyed after the first frame
        bool deferred;
    };
    // The positions cover a loss at the front, in the middle, of all but one and of everything, so
    // that a survivor skipped or advanced twice while the list closes up would be noticed.
    const std::vector<Case> cases = {
        {"none", {}, false},
        {"the first", {0}, false},
        {"the middle", {1}, true},
        {"all but the last", {0, 1}, false},
        {"all", {0, 1, 2}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Testing::TestWorld tw(kStep);
        auto graph = std::make_shared<AnimatorController>();
        graph->AddState("Loop", std::make_shared<AnimationClip>("Loop", 4.0f, true));
        std::vector<Engine::GameObject*> objects;
        std::vector<Animator*> animators;
        for (int i = 0; i < 3; ++i) {
            objects.push_back(Engine::GameObject::Create("Cat" + std::to_string(i)));
            animators.push_back(objects.back()->AddComponent<Animator>());
            animators.back()->SetRuntimeAnimatorController(graph);
        }
        tw.Step();
        for (const int i : c.destroyed) {
            // Both ways of destroying are used, the queued one and the immediate one, because the
            // clock may meet the object in a different condition on the next frame.
            if (c.deferred) {
                tw.world().Destroy(objects[static_cast<size_t>(i)]);
            } else {
                tw.world().DestroyImmediate(objects[static_cast<size_t>(i)]);
            }
        }
        tw.Step(2);
        auto* late = Engine::GameObject::Create("Late")->AddComponent<Animator>();
        late->SetRuntimeAnimatorController(graph);
        tw.Step(2);
        for (int i = 0; i < 3; ++i) {
            // The pointers to destroyed animators are still in the vector and must not be
            // followed.
            if (std::count(c.destroyed.begin(), c.destroyed.end(), i)) continue;
            // One step, then two, then two more make five frames, or 1.25 s of the 4 s clip. A
            // missed or doubled advance would move the result by a sixteenth.
            EXPECT_FLOAT_EQ(animators[static_cast<size_t>(i)]->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f / 4) << i;
        }
        // Created after the third frame, it takes part in the last two only: 0.5 s of 4 s.
        EXPECT_FLOAT_EQ(late->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f / 4);
    }
}

// Events reach the object's receivers as they are when the event comes: one added later hears the
// next event, one destroyed is not called, and one added by a receiver hears only later events.
TEST(Animator, EventsReachTheReceiversTheObjectHasWhenTheyCome) {
    // Writes its name to a shared trace for each event and can run one action from inside the
    // callback. The trace pointer has to be set before the first event arrives.
    struct Ear : Engine::Behaviour, AnimationEventReceiver {
        std::string name;
        std::vector<std::string>* trace = nullptr;
        std::function<void()> once;
        bool OnAnimationEvent(const AnimationEvent&) override {
            trace->push_back(name);
            // The action is moved out before it runs, so it happens once and is held by a local
            // while it changes the object's components.
            if (auto f = std::exchange(once, nullptr)) f();
            return true;
        }
    };
    Testing::TestWorld tw(kStep);
    Fixture f;
    f.idle->AddEvent(0.5f, "Beat");  // every fourth frame of the 1 s loop
    auto* a = f.Make();
    std::vector<std::string> trace;
    auto ear = [&](const char* name) {
        auto* e = a->gameObject()->AddComponent<Ear>();
        e->name = name;
        e->trace = &trace;
        return e;
    };
    // Four frames are exactly one pass of the loop, so each call covers one Beat and returns the
    // names that heard it, in calling order.
    auto beat = [&] {
        trace.clear();
        tw.Step(4);
        return trace;
    };
    ear("a");
    EXPECT_EQ(beat(), (std::vector<std::string>{"a"}));
    Ear* c = ear("c");
    Ear* b = ear("b");
    EXPECT_EQ(beat(), (std::vector<std::string>{"a", "c", "b"}));
    // Runs during the delivery to c: b, which would be next, is destroyed, and d is added behind
    // it. For this event neither may be called; on the next pass d hears it and b is gone.
    c->once = [&] {
        tw.world().DestroyImmediate(b);
        ear("d");
    };
    EXPECT_EQ(beat(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(beat(), (std::vector<std::string>{"a", "c", "d"}));
    // At least one receiver handled each event, so the animator had nothing to report even when
    // the receivers changed in the middle of a delivery.
    EXPECT_EQ(tw.Lines(Engine::LogType::Error).size(), 0u);
}

// A clip the base layer's callback swaps in under the override is what a later layer plays in the
// same frame: its events come in that frame, not never.
TEST(Animator, AClipSwappedInByAnEarlierLayerPlaysOnLaterLayersTheSameFrame) {
    struct Swapper : Engine::Behaviour, AnimationEventReceiver {
        std::function<void()> swap;
        std::vector<std::string> got;
        bool OnAnimationEvent(const AnimationEvent& e) override {
            got.push_back(e.functionName);
            // The check for an empty function matters because calling an empty std::function
            // throws.
            if (e.functionName == "Swap" && swap) swap();
            return true;
        }
    };
    struct SwapsOnSecondUpdate : StateMachineBehaviour {
        // A pointer to the function, not a copy, because the factory may build this object before
        // the test has filled the function in. It is read only on the second update.
        std::function<void()>* swap = nullptr;
        int updates = 0;
        void OnStateUpdate(Animator&, const AnimatorStateInfo&, int32_t) override {
            if (++updates == 2) (*swap)();
        }
    };
    for (const bool byBehaviour : {false, true}) {
        SCOPED_TRACE(byBehaviour ? "by a state behaviour" : "by an event receiver");
        Testing::TestWorld tw(kStep);
        Fixture f;
        // The base layer's second frame (0.25 s to 0.5 s) swaps; the new clip's event at 0.4 s is
        // due on the ability layer in that frame only.
        std::function<void()> swap;
        if (byBehaviour) {
            f.controller->layers[0].states[0].behaviours.push_back([&swap] {
                auto b = std::make_unique<SwapsOnSecondUpdate>();
                b->swap = &swap;
                return b;
            });
        } else {
            // Due on the second frame, as 0.3 s lies between 0.25 s and 0.5 s, which is the same
            // frame in which the behaviour variant counts its second update.
            f.idle->AddEvent(0.3f, "Swap");
        }
        auto marked = std::make_shared<AnimationClip>("Marked", 0.5f, false);
        marked->AddEvent(0.4f, "Mark");
        auto over = std::make_shared<AnimatorOverrideController>(f.controller);
        auto* a = Engine::GameObject::Create("Char")->AddComponent<Animator>();
        a->SetRuntimeAnimatorController(over);
        // At weight 0 the ability layer would deliver no events, and Mark could never be seen.
        a->SetLayerWeight(1, 1.0f);
        auto* rec = a->gameObject()->AddComponent<Swapper>();
        // The swap replaces the clip of AbilityShoot while layer 0 is being processed. Layer 1 is
        // then about to go from 0.25 s to 0.5 s, so Mark at 0.4 s is delivered only if that layer
        // reads its clip after the swap.
        swap = rec->swap = [&] { over->Set("ShootUpLayer", marked); };
        tw.Step();
        EXPECT_TRUE(rec->got.empty());
        tw.Step();
        EXPECT_EQ(a->CurrentClip(1), marked);
        EXPECT_EQ(std::count(rec->got.begin(), rec->got.end(), "Mark"), 1);
        // The clip does not loop and ended on the second frame, so more frames must not bring Mark
        // again.
        tw.Step(4);
        EXPECT_EQ(std::count(rec->got.begin(), rec->got.end(), "Mark"), 1);
    }
}
