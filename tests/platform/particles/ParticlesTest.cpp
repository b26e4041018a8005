/*
 * Steps particle systems, trails and clips through a test world a quarter second at a time and
 * checks their state between steps. Delay, duration, lifetime and birth interval in MakeSystem are
 * all multiples of the step, so births and deaths fall exactly on steps and counts can be worked
 * out by hand. RunTimeline compares a system with a table of such states. The other tests call
 * play, stop, pause, enable and destroy between steps and check what the next steps still move.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/SwfClipController.h"
#include "platform/particles/TrailRenderer.h"
#include "support/TestWorld.h"

using namespace Particles;

namespace {
// Steps of a quarter second keep the timeline exact in binary.
constexpr double kStep = 0.25;

ParticleSystem* MakeSystem(bool loop) {
    auto* ps = Engine::GameObject::Create("Fx")->AddComponent<ParticleSystem>();
    // Clearing as well as stopping leaves no particle or running time from the play on awake, so a
    // test's own Play starts at zero with the settings below.
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);  // played on awake
    ps->main.loop = loop;
    ps->main.duration = 1.0f;
    ps->main.startDelay = 0.5f;
    ps->main.startLifetime = 0.5f;
    ps->emission.rateOverTime = 4.0f;  // a particle every 0.25 s from the end of the delay
    return ps;
}

struct Expect {
    int steps;  // total quarter seconds since Play
    bool playing;
    bool emitting;
    int32_t count;
    float time;
};

// Rows must be in rising order of steps, because only the difference from the row before is
// stepped: rows 1, 2 and 4 advance by 1, 1 and 2.
void RunTimeline(Testing::TestWorld& tw, ParticleSystem* ps, std::initializer_list<Expect> rows) {
    int done = 0;
    for (const auto& r : rows) {
        tw.Step(r.steps - done);
        done = r.steps;
        EXPECT_EQ(ps->isPlaying(), r.playing) << "at " << r.steps * kStep;
        EXPECT_EQ(ps->isEmitting(), r.emitting) << "at " << r.steps * kStep;
        EXPECT_EQ(ps->particleCount(), r.count) << "at " << r.steps * kStep;
        EXPECT_FLOAT_EQ(ps->time(), r.time) << "at " << r.steps * kStep;
    }
}
}  // namespace

TEST(ParticleSystem, OneShotRunsDelayThenDurationThenItsParticlesDie) {
    Testing::TestWorld tw(kStep);
    auto* ps = MakeSystem(false);
    EXPECT_TRUE(ps->isStopped());
    ps->Play();
    // Births come at 0.5, 0.75, 1.0 and 1.25 s and each particle lives 0.5 s. At 1.0 the first has
    // gone and two are left, at 1.5 only the one from 1.25 is left, and at 1.75 none.
    RunTimeline(tw, ps,
                {
                    {1, true, true, 0, 0.0f},    // in the start delay
                    {2, true, true, 1, 0.0f},    // first birth at 0.5
                    {4, true, true, 2, 0.5f},    // the 0.5 particle has died
                    {6, true, false, 1, 1.0f},   // emission over, one still alive
                    {7, false, false, 0, 0.0f},  // last particle gone: stopped
                });
    EXPECT_TRUE(ps->isStopped());
}

// The clock drops a destroyed system on its way and goes on moving the others, the one made after
// it included; a switched-off one stands still.
TEST(ParticleSystem, TheClockSkipsDestroyedAndSwitchedOffSystemsAndMovesTheRest) {
    Testing::TestWorld tw(kStep);
    ParticleSystem* systems[4];
    for (auto*& ps : systems) {
        ps = MakeSystem(true);
        ps->Play();
    }
    tw.Step(3);
    // Taken out of the middle of the playing systems, so those after it show whether the clock
    // passes over the gap.
    tw.world().Destroy(systems[1]->gameObject());
    systems[2]->SetEnabled(false);
    tw.Step();
    auto* later = MakeSystem(true);
    later->Play();
    tw.Step(2);
    // 3 + 1 + 2 steps since Play; elapsed counts the start delay too. The system switched off
    // after the third step stays at 3, and the later one has only the last 2.
    EXPECT_EQ(systems[0]->elapsed(), 6 * kStep);
    EXPECT_EQ(systems[2]->elapsed(), 3 * kStep);
    EXPECT_EQ(systems[3]->elapsed(), 6 * kStep);
    EXPECT_EQ(later->elapsed(), 2 * kStep);
}

TEST(ParticleSystem, LoopingSystemWrapsTimeAndPlaysUntilStopped) {
    Testing::TestWorld tw(kStep);
    auto* ps = MakeSystem(true);
    ps->Play();
    // The time is what remains after the delay, wrapped at the duration: 12 steps are 3.0 s, less
    // 0.5 is 2.5, which wraps to 0.5. Two particles are alive, since one is born and one dies on
    // each step.
    RunTimeline(tw, ps,
                {
                    {12, true, true, 2, 0.5f},
                    {40, true, true, 2, 0.5f},
                });
    ps->Stop();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    // The youngest particle was born on the step just before Stop and lives 0.5 s, so two steps
    // see the last one out.
    tw.Step(2);
    EXPECT_TRUE(ps->isStopped());
}

TEST(ParticleSystem, StopClearPauseAndRestart) {
    struct Case {
        const char* what;
        int stepsBefore;
        std::function<void(ParticleSystem*)> act;
        bool playingAfter;
    };
    // After 3 steps, 0.75 s, the particles from 0.5 and 0.75 are alive; after 1 step there are
    // none. A plain Stop keeps the system playing only while particles remain, which is what
    // separates the first two cases.
    const Case cases[] = {
        {"stop in the delay: nothing born, stops at once", 1, [](ParticleSystem* p) { p->Stop(); }, false},
        {"stop emitting: particles live on", 3, [](ParticleSystem* p) { p->Stop(); }, true},
        {"stop and clear", 3, [](ParticleSystem* p) { p->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear); }, false},
        {"stop, then clear the live particles", 3,
         [](ParticleSystem* p) {
             p->Stop();
             p->Clear();
         },
         false},
        {"clear while emitting keeps playing", 3, [](ParticleSystem* p) { p->Clear(); }, true},
        {"pause is not playing", 3, [](ParticleSystem* p) { p->Pause(); }, false},
    };
    for (const auto& c : cases) {
        Testing::TestWorld tw(kStep);
        auto* ps = MakeSystem(true);
        ps->Play();
        tw.Step(c.stepsBefore);
        c.act(ps);
        EXPECT_EQ(ps->isPlaying(), c.playingAfter) << c.what;
    }

    Testing::TestWorld tw(kStep);
    auto* ps = MakeSystem(true);
    ps->Play();
    tw.Step(3);
    // Clear removes the particles but not the running time, so the next birth still comes on
    // schedule at 1.0 s.
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    tw.Step(1);
    EXPECT_EQ(ps->particleCount(), 1);
    ps->Pause();
    tw.Step(4);
    EXPECT_EQ(ps->elapsed(), 1.0);  // paused time does not run
    ps->Play();                      // resumes
    tw.Step(1);
    EXPECT_EQ(ps->elapsed(), 1.25);
    // Particles are still alive here, so the system has not finished stopping. Play after Stop
    // starts again from zero all the same, whereas Play after Pause went on from 1.0.
    ps->Stop();
    ps->Play();  // a stopped run starts over, delay included
    EXPECT_EQ(ps->elapsed(), 0.0);
    EXPECT_TRUE(ps->isEmitting());
}

TEST(ParticleSystem, ChildrenFollowAndDeactivationClears) {
    Testing::TestWorld tw(kStep);
    auto* parent = MakeSystem(true);
    auto* childGo = Engine::GameObject::Create("Child", parent->transform());
    auto* child = childGo->AddComponent<ParticleSystem>();
    // Stopped first, so that its playing below can only come from the parent's Play.
    child->Stop();
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    // With false as the first argument the stop stays with the parent and the child plays on.
    parent->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child->isPlaying());
    parent->Play();
    tw.Step();
    // No step follows: switching the object off must stop the parent and the child below it at
    // once.
    parent->gameObject()->SetActive(false);
    EXPECT_TRUE(parent->isStopped());
    EXPECT_TRUE(child->isStopped());
    parent->gameObject()->SetActive(true);  // plays on awake again
    EXPECT_TRUE(parent->isPlaying());
}

TEST(TrailRenderer, RecordsMovementFadesAndClears) {
    Testing::TestWorld tw(kStep);
    auto* go = Engine::GameObject::Create("Bullet");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    for (int i = 0; i < 4; ++i) {
        go->transform()->SetPosition({float(i), 0, 0});
        tw.Step();
    }
    // The trail keeps the points at x = 2 and x = 3, one step and no steps old. The one at x = 1
    // is two steps old, exactly 0.5 s, and has gone. Index 0 is the oldest point, so the newest is
    // at 1.
    EXPECT_EQ(trail->positionCount(), 2);  // points older than 0.5 s are gone
    EXPECT_EQ(trail->GetPosition(1), glm::vec3(3, 0, 0));
    tw.Step();  // standing still adds nothing
    EXPECT_EQ(trail->positionCount(), 1);
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    trail->SetEnabled(false);
    go->transform()->SetPosition({9, 0, 0});
    tw.Step();
    EXPECT_EQ(trail->positionCount(), 0);
}

// The clock lets go of systems that stopped and trails that were switched off; each must be moved
// again once it plays or is enabled, however it was switched off.
TEST(ParticleClock, PicksUpWhatPlaysOrIsEnabledAgain) {
    Testing::TestWorld tw(kStep);
    auto* oneShot = MakeSystem(false);  // delay 0.5 + duration 1 + lifetime 0.5: done after 2 s
    oneShot->Play();
    // 2.5 s, well past the end at 2 s, so the clock has had steps in which to let the system go.
    tw.Step(10);
    ASSERT_TRUE(oneShot->isStopped());
    oneShot->Play();
    tw.Step(2);
    EXPECT_EQ(oneShot->elapsed(), 2 * kStep);

    auto* parent = Engine::GameObject::Create("Pool");
    auto* go = Engine::GameObject::Create("Bullet", parent->transform());
    auto* trail = go->AddComponent<TrailRenderer>();
    // Longer than all the steps of this test, so no point fades and the list shows every position
    // recorded.
    trail->time = 10.0f;
    // Each move uses its own x, so the points left at the end tell which steps were recorded.
    const auto moveAndStep = [&](float x) {
        go->transform()->SetPosition({x, 0, 0});
        tw.Step();
    };
    moveAndStep(1);
    trail->SetEnabled(false);
    moveAndStep(2);
    moveAndStep(3);
    trail->SetEnabled(true);
    moveAndStep(4);
    // Switched off through the parent this time; the trail's own enabled flag stays on.
    parent->SetActive(false);
    moveAndStep(5);
    parent->SetActive(true);
    moveAndStep(6);
    // No step falls between the two calls, so the trail must neither be lost nor record the next
    // move twice.
    trail->SetEnabled(false);  // off and on again within one frame
    trail->SetEnabled(true);
    moveAndStep(7);
    // Positions 2, 3 and 5 were passed while the trail was off. The points from before each pause
    // are kept.
    ASSERT_EQ(trail->positionCount(), 4);
    EXPECT_EQ(trail->GetPosition(0), glm::vec3(1, 0, 0));
    EXPECT_EQ(trail->GetPosition(1), glm::vec3(4, 0, 0));
    EXPECT_EQ(trail->GetPosition(2), glm::vec3(6, 0, 0));
    EXPECT_EQ(trail->GetPosition(3), glm::vec3(7, 0, 0));
}

TEST(SwfClipController, PlaysForFrameCountOverRateAndReportsTheStop) {
    Testing::TestWorld tw(kStep);
    auto* clip = Engine::GameObject::Create("Muzzle")->AddComponent<SwfClipController>();
    // Six frames at 8 a second.
    clip->clip = std::make_shared<SwfClip>(SwfClip{"muzzle", 6, 8.0f});  // 0.75 s
    EXPECT_FLOAT_EQ(clip->clip->Duration(), 0.75f);
    int stops = 0;
    clip->OnPlayStoppedEvent.Add([&] { ++stops; }).Detach();
    clip->Play(true);
    tw.Step(2);
    // Half a second at 8 frames a second is frame 4.
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_TRUE(clip->isPlaying());
    tw.Step();
    EXPECT_FALSE(clip->isPlaying());
    // 0.75 s would give frame 6, one past the end, so a finished clip rests on its last frame, 5.
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_EQ(stops, 1);
    clip->Play(true);  // from its start again
    EXPECT_EQ(clip->currentFrame(), 0);
    clip->loopMode = SwfLoopMode::Loop;
    tw.Step(4);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(clip->currentFrame(), 2);  // 8 frames on, wrapped after frame 5
    // Wrapping round is not a stop, so the count stays at the one from the first run.
    EXPECT_EQ(stops, 1);
}
