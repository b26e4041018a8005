/*
 * Plays indication steps, alone and chained in groups, in a world that advances 0.01 s a frame.
 * The fixture's helpers build ready-wired steps, and groups made by its helper add to one shared
 * completions counter, so expected counts run on through a test instead of starting over per
 * group. Step counts and StepUntil limits are frames: 100 frames are 1 s. Checking the counter
 * again after extra frames shows that a finished group does not report twice.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"
#include "ui/indication/IndicationStepEnable.h"
#include "ui/indication/IndicationStepGroup.h"
#include "ui/indication/IndicationStepProgressBar.h"
#include "ui/indication/IndicationStepTextCounter.h"

using namespace Quillory::UI;

namespace {

// Records what the bar step shows.
class RecordingBar : public ProgressBarContainer {
public:
    using ProgressBarContainer::SetProgress;
    // Stores the pair before forwarding it, so the base container still updates while the test
    // sees the values exactly as the step passed them.
    void SetProgress(float value, float capacity) override {
        shown.emplace_back(value, capacity);
        ProgressBarContainer::SetProgress(value, capacity);
    }
    std::vector<std::pair<float, float>> shown;
};

struct Steps : ::testing::Test {
    Testing::TestWorld tw{0.01};

    template <class T>
    T* Make(const char* name) {
        return Engine::GameObject::Create(name)->AddComponent<T>();
    }
    // The target is an object of its own, so switching it off leaves the step's object active.
    IndicationStepEnable* Enable(bool to) {
        auto* step = Make<IndicationStepEnable>("Enable");
        step->go = Engine::GameObject::Create("Target");
        step->setToEnabled = to;
        return step;
    }
    IndicationStepTextCounter* Counter(int from, int to, float duration) {
        auto* step = Make<IndicationStepTextCounter>("Counter");
        step->countLabel = step->gameObject()->AddComponent<Gui::Label>();
        step->delay = 0.0f;
        step->duration = duration;
        step->Setup(from, to, "");
        return step;
    }
    // The subscription captures the fixture, so an inner group counts as well as the outer one.
    IndicationStepGroup* Group(IndicationStepGroup::PlayType type, const std::vector<IndicationStepAbstract*>& steps) {
        auto* g = Make<IndicationStepGroup>("Group");
        g->playType = type;
        g->AddSteps(steps);
        g->Completed.Add([this] { ++completions; }).Detach();
        return g;
    }
    int completions = 0;
};

TEST_F(Steps, GroupOfInstantStepsAndEmptyGroupFinishInsidePlay) {
    auto* a = Enable(true);
    auto* b = Enable(false);
    // The null entry is passed over. Both real steps finish at once, so Play runs through them and
    // completes the group without a frame.
    auto* g = Group(IndicationStepGroup::PlayType::StepByStep, {a, nullptr, b});
    g->Play();
    EXPECT_TRUE(g->IsCompleted());
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(a->go->activeSelf());
    EXPECT_FALSE(b->go->activeSelf());
    tw.Step(3);
    EXPECT_EQ(completions, 1);

    auto* empty = Group(IndicationStepGroup::PlayType::StepByStep, {});
    empty->Play();
    EXPECT_TRUE(empty->IsCompleted());
    EXPECT_EQ(completions, 2);
    // Resetting puts the enabling step's target back to the opposite of setToEnabled, here
    // inactive.
    g->ResetState();
    EXPECT_FALSE(g->IsCompleted());
    EXPECT_FALSE(a->go->activeSelf());
}

TEST_F(Steps, StepByStepWaitsForEachStepAndParallelPlaysAllAtOnce) {
    auto* first = Counter(0, 10, 0.1f);
    auto* shown = Enable(true);
    auto* g = Group(IndicationStepGroup::PlayType::StepByStep, {first, shown});
    g->Play();
    EXPECT_TRUE(g->IsPlaying());
    EXPECT_EQ(g->CurrentStep(), first);
    EXPECT_FALSE(shown->go->activeSelf());  // reset, not yet played
    ASSERT_TRUE(tw.StepUntil([&] { return completions == 1; }, 100));
    EXPECT_TRUE(shown->go->activeSelf());
    EXPECT_EQ(first->countLabel->text(), "10");

    auto* slow = Counter(0, 10, 0.3f);
    auto* fast = Counter(0, 10, 0.05f);
    auto* p = Group(IndicationStepGroup::PlayType::Parallel, {slow, fast});
    p->Play();
    EXPECT_TRUE(slow->IsPlaying());
    EXPECT_TRUE(fast->IsPlaying());
    // Ten frames are 0.1 s: beyond the fast counter's 0.05 s but short of the slow one's 0.3 s, so
    // the group must still be waiting.
    tw.Step(10);
    EXPECT_TRUE(fast->IsCompleted());
    EXPECT_FALSE(p->IsCompleted());
    ASSERT_TRUE(tw.StepUntil([&] { return completions == 2; }, 100));
    EXPECT_TRUE(p->IsCompleted());
    tw.Step(3);
    EXPECT_EQ(completions, 2);
}

TEST_F(Steps, NestedGroupsSkipAndComplete) {
    auto* inner = Group(IndicationStepGroup::PlayType::StepByStep, {Counter(0, 5, 0.2f), Enable(true)});
    auto* last = Counter(0, 3, 0.2f);
    auto* outer = Group(IndicationStepGroup::PlayType::StepByStep, {inner, last});
    outer->Play();
    EXPECT_EQ(outer->CurrentStep(), inner);
    outer->SkipCurrent();  // completes the inner group, moves to the last counter
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(outer->CurrentStep(), last);
    EXPECT_TRUE(last->IsPlaying());
    outer->Complete();  // completes the inner group again, then itself
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(last->countLabel->text(), "3");
    EXPECT_TRUE(outer->AllStepsCompleted());
    // 0.3 s outlasts the last counter's 0.2 s, so an end left over from its interrupted run would
    // show up here.
    tw.Step(30);
    EXPECT_EQ(completions, 3);
}

TEST_F(Steps, CounterShortensItsDurationByTicks) {
    auto* c = Counter(0, 5, 0.3f);
    // Five ticks of 0.02 s need only 0.1 s, less than the 0.3 s asked for, so after Play duration
    // holds the smaller value. Eight frames then stay below the end and four more pass it.
    c->secondsForTick = 0.02f;
    int done = 0;
    c->Completed.Add([&] { ++done; }).Detach();
    c->Play();
    EXPECT_FLOAT_EQ(c->duration, 0.1f);
    tw.Step(8);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(c->IsPlaying());
    tw.Step(4);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(c->countLabel->text(), "5");

    auto* instant = Counter(3, 9, 0.0f);  // no division by zero
    instant->Play();
    EXPECT_TRUE(instant->IsCompleted());
    EXPECT_EQ(instant->countLabel->text(), "9");
}

struct BarCase {
    int from, to, fromMax, toMax;
    float duration;
    int filledWhilePlaying;
};

TEST_F(Steps, BarSwitchesMaximumAndRaisesFilled) {
    // Counting evenly, 80 to 130 reaches 100 after 0.4 of the time. For 0.37 s that is 0.148 s,
    // between two frames; for 0.5 s it is 0.2 s, frame 20. Going from 90 to 250 also crosses 100
    // between frames, yet raises Filled once, its end lying above the new maximum of 200.
    const std::vector<BarCase> cases = {
        {80, 130, 100, 200, 0.37f, 0},  // passes 100 between frames
        {80, 130, 100, 200, 0.5f, 1},   // lands on 100 exactly
        {80, 100, 100, 100, 0.37f, 1},
        {90, 250, 100, 200, 0.37f, 1},
        {50, 50, 100, 100, 0.37f, 0},
        {120, 60, 100, 100, 0.37f, 1},  // starts above its maximum
    };
    for (const auto& k : cases) {
        auto* step = Make<IndicationStepProgressBar>("Bar");
        auto* bar = Make<RecordingBar>("Container");
        step->progressBar = bar;
        step->delay = 0.0f;
        step->duration = k.duration;
        step->Setup(k.from, k.to, k.fromMax, k.toMax);
        int filled = 0, done = 0;
        step->Filled.Add([&] { ++filled; }).Detach();
        step->Completed.Add([&] { ++done; }).Detach();
        step->Play();
        ASSERT_TRUE(tw.StepUntil([&] { return done == 1; }, 100)) << k.from << "->" << k.to;
        EXPECT_EQ(filled, k.filledWhilePlaying) << k.from << "->" << k.to;
        // Values below the old maximum must come with it, and values above it with the new one. A
        // value equal to it matches neither check, so either maximum is accepted there.
        for (auto [value, max] : bar->shown) {
            if (k.fromMax != k.toMax && value < k.fromMax) {
                EXPECT_EQ(max, k.fromMax) << value;
            }
            if (value > k.fromMax) {
                EXPECT_EQ(max, k.toMax) << value;
            }
        }
        // The closing pair is not clamped: the fourth case ends with 250 of 200.
        EXPECT_EQ(bar->shown.back(), std::make_pair(float(k.to), float(k.toMax)));
    }
}

TEST_F(Steps, CompletingABarBelowItsMaximumRaisesOnlyCompleted) {
    auto* step = Make<IndicationStepProgressBar>("Bar");
    auto* bar = Make<RecordingBar>("Container");
    step->progressBar = bar;
    step->Setup(10, 40, 100, 100);
    int filled = 0, done = 0;
    step->Filled.Add([&] { ++filled; }).Detach();
    step->Completed.Add([&] { ++done; }).Detach();
    step->Play();
    EXPECT_TRUE(step->IsPlaying());
    step->Complete();
    EXPECT_EQ(filled, 0);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(step->IsCompleted());
    // Setup makes the completed step usable again, and Complete works without Play: ending at 100
    // of 100 raises Filled where 40 of 100 did not.
    step->Setup(10, 100, 100, 100);
    step->Complete();
    EXPECT_EQ(filled, 1);
    step->ResetState();
    EXPECT_EQ(bar->shown.back(), std::make_pair(10.0f, 100.0f));
}

}  // namespace

#include "ui/indication/IndicationStepAnimation.h"

namespace {

TEST_F(Steps, AnimationStepPlaysItsClipAndCompletesAtItsEnd) {
    auto* step = Make<IndicationStepAnimation>("Anim");
    auto* player = step->gameObject()->AddComponent<Animation::LegacyAnimation>();
    step->animation = player;
    auto clip = std::make_shared<Animation::AnimationClip>("Pop", 0.1f);
    step->SetClip(clip);
    EXPECT_EQ(player->clip, clip);
    auto* g = Group(IndicationStepGroup::PlayType::StepByStep, {step, Enable(true)});
    g->Play();
    EXPECT_TRUE(step->IsPlaying());
    ASSERT_TRUE(tw.StepUntil([&] { return completions == 1; }, 30));
    EXPECT_FALSE(player->isPlaying());

    // Completing jumps to the end; the clip stops on the next frame.
    step->Play();
    step->Complete();
    tw.Step();
    EXPECT_TRUE(step->IsCompleted());
    step->gameObject()->SetActive(false);
    // Cleared by hand so that the last check reflects only the Play that follows.
    step->started = false;
    step->Play();  // an inactive step does not start
    EXPECT_FALSE(step->started);
}

}  // namespace
