#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/TestWorld.h"

using namespace Engine;

namespace {

struct Host : Behaviour {};

// Runs what a test hands it once, in the next Update or LateUpdate.
struct Driver : Behaviour {
    std::function<void()> onUpdate;
    std::function<void()> onLate;
    void Update() override {
        if (auto f = std::exchange(onUpdate, nullptr)) f();
    }
    void LateUpdate() override {
        if (auto f = std::exchange(onLate, nullptr)) f();
    }
};

Routine Frames(std::vector<int64_t>& seen, int n) {
    for (int i = 0; i < n; ++i) {
        seen.push_back(World::Current().TimeData().frameCount);
        co_await NextFrame{};
    }
    seen.push_back(World::Current().TimeData().frameCount);
}

Routine Seconds(bool& done, float s) {
    co_await WaitForSeconds(s);
    done = true;
}

Routine RealSeconds(bool& done, float s) {
    co_await WaitForSecondsRealtime(s);
    done = true;
}

}  // namespace

TEST(Routines, RunSynchronouslyToFirstWaitThenOncePerFrame) {
    Testing::TestWorld tw;
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    tw.Step();
    std::vector<int64_t> seen;
    host->StartCoroutine(Frames(seen, 2));
    EXPECT_EQ(seen, (std::vector<int64_t>{1}));
    tw.Step(3);
    EXPECT_EQ(seen, (std::vector<int64_t>{1, 2, 3}));
}

TEST(Routines, StartedInUpdateResumesAtNextFramesRoutineStep) {
    Testing::TestWorld tw;
    struct Starter : Behaviour {
        std::vector<int64_t> seen;
        bool started = false;
        void Update() override {
            if (!started) {
                started = true;
                StartCoroutine(Frames(seen, 1));
            }
        }
    };
    auto* s = GameObject::Create("S")->AddComponent<Starter>();
    tw.Step();
    EXPECT_EQ(s->seen, (std::vector<int64_t>{1}));
    tw.Step();
    EXPECT_EQ(s->seen, (std::vector<int64_t>{1, 2}));
}

TEST(Routines, ScaledAndRealtimeWaits) {
    Testing::TestWorld tw(0.1);
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    bool scaled = false, real = false;
    host->StartCoroutine(Seconds(scaled, 0.25f));
    host->StartCoroutine(RealSeconds(real, 0.25f));
    tw.Step(2);
    EXPECT_FALSE(scaled);
    tw.Step();
    EXPECT_TRUE(scaled);
    EXPECT_TRUE(real);

    scaled = real = false;
    Time::SetTimeScale(0);
    host->StartCoroutine(Seconds(scaled, 0.25f));
    host->StartCoroutine(RealSeconds(real, 0.25f));
    tw.Step(5);
    EXPECT_FALSE(scaled);  // scaled time stands still
    EXPECT_TRUE(real);
}

TEST(Routines, WaitUntilIsCheckedOncePerFrame) {
    Testing::TestWorld tw;
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    int checks = 0;
    bool flag = false, done = false;
    auto r = [&]() -> Routine {
        co_await WaitUntil([&] {
            ++checks;
            return flag;
        });
        done = true;
    };
    host->StartCoroutine(r());
    EXPECT_EQ(checks, 1);
    tw.Step(3);
    EXPECT_EQ(checks, 4);
    flag = true;
    tw.Step();
    EXPECT_TRUE(done);
    EXPECT_EQ(checks, 5);
}

// A wait's check may start routines: the list grows under the pass, and the routines after the
// waiting one still run this frame, the new ones from the next.
TEST(Routines, AWaitThatStartsRoutinesKeepsThePassInOrder) {
    Testing::TestWorld tw;
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    std::vector<std::vector<int64_t>> started(64);
    size_t next = 0;
    bool done = false;
    auto r = [&]() -> Routine {
        co_await WaitUntil([&] {
            // Enough to move the list to new storage, once per check.
            for (int i = 0; i < 16 && next < started.size(); ++i) host->StartCoroutine(Frames(started[next++], 1));
            return next >= started.size();
        });
        done = true;
    };
    host->StartCoroutine(r());
    std::vector<int64_t> after;
    host->StartCoroutine(Frames(after, 2));
    EXPECT_EQ(next, 16u);
    tw.Step();
    EXPECT_EQ(next, 32u);
    EXPECT_EQ(after, (std::vector<int64_t>{0, 1}));
    EXPECT_EQ(started[0], (std::vector<int64_t>{0, 1}));
    EXPECT_EQ(started[16], (std::vector<int64_t>{1}));
    tw.Step(2);
    EXPECT_TRUE(done);
    EXPECT_EQ(started[63], (std::vector<int64_t>{3}));
    EXPECT_EQ(after, (std::vector<int64_t>{0, 1, 2}));
}

TEST(Routines, NestedRoutineResumesParentWhenItEnds) {
    Testing::TestWorld tw;
    auto* host = GameObject::Create("H")->AddComponent<Host>();
    std::vector<std::string> trace;
    auto child = [&]() -> Routine {
        trace.push_back("child-begin");
        co_await NextFrame{};
        trace.push_back("child-end");
    };
    auto instant = [&]() -> Routine {
        trace.push_back("instant");
        co_return;
    };
    auto parent = [&]() -> Routine {
        trace.push_back("parent-begin");
        co_await child();
        trace.push_back("parent-after-child");
        co_await instant();
        trace.push_back("parent-end");
    };
    host->StartCoroutine(parent());
    EXPECT_EQ(trace, (std::vector<std::string>{"parent-begin", "child-begin"}));
    tw.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"parent-begin", "child-begin", "child-end", "parent-after-child",
                                               "instant", "parent-end"}));
}

TEST(Routines, StopByHandleOnDestroyAndOnDeactivate) {
    Testing::TestWorld tw;
    auto* go = GameObject::Create("H");
    auto* host = go->AddComponent<Host>();
    std::vector<int64_t> a, b, c;
    auto h = host->StartCoroutine(Frames(a, 100));
    host->StopCoroutine(h);
    EXPECT_FALSE(h.IsRunning());
    tw.Step(2);
    EXPECT_EQ(a.size(), 1u);

    host->StartCoroutine(Frames(b, 100));
    go->SetActive(false);
    go->SetActive(true);
    tw.Step(2);
    EXPECT_EQ(b.size(), 1u);

    host->StartCoroutine(Frames(c, 100));
    tw.world().Destroy(go);
    tw.Step(3);
    EXPECT_EQ(c.size(), 2u);  // resumed once in the frame of the Destroy call
    EXPECT_EQ(tw.world().Routines().ActiveCount(), 0u);
}

TEST(Routines, ExceptionEndsOnlyThatRoutineAndIsLogged) {
    Testing::TestWorld tw;
    auto* host = GameObject::Create("Owner")->AddComponent<Host>();
    auto bad = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("routine failed");
    };
    std::vector<int64_t> good;
    host->StartCoroutine(bad());
    host->StartCoroutine(Frames(good, 3));
    tw.Step(3);
    EXPECT_EQ(good.size(), 4u);
    ASSERT_EQ(tw.Lines(LogType::Exception).size(), 1u);
    EXPECT_EQ(tw.Lines(LogType::Exception)[0], "std.runtime_error: routine failed");
    EXPECT_EQ(tw.logs()[0].context, "Owner");
}

TEST(Routines, StartOnInactiveObjectIsRefused) {
    Testing::TestWorld tw;
    auto* go = GameObject::Create("Off");
    auto* host = go->AddComponent<Host>();
    go->SetActive(false);
    std::vector<int64_t> seen;
    auto h = host->StartCoroutine(Frames(seen, 1));
    EXPECT_FALSE(h);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(tw.Lines(LogType::Error).size(), 1u);
}

TEST(Routines, EndOfFrameRunsAfterLateUpdate) {
    std::vector<std::string> trace;
    Testing::TestWorld tw;
    struct Late : Behaviour {
        std::vector<std::string>* trace;
        void LateUpdate() override { trace->push_back("late"); }
    };
    auto* l = GameObject::Create("L")->AddComponent<Late>();
    l->trace = &trace;
    auto r = [&]() -> Routine {
        co_await EndOfFrame{};
        trace.push_back("eof");
    };
    l->StartCoroutine(r());
    tw.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"late", "eof"}));
}

// The end-of-frame pass is passed over while nothing waits for it: a wait begun anywhere, after
// frames that had none, still resumes at the end of the frame it began in (or of the next frame,
// begun between frames or by a routine resumed at a frame's end).
TEST(Routines, EndOfFrameWaitsBegunAnywhereResumeAtThatFramesEnd) {
    enum class From { BetweenFrames, Update, LateUpdate, FrameWaitRoutine, EndOfFrameRoutine, StoppedOwner };
    struct Case {
        From from;
        std::vector<int64_t> resumedAt;  // frames, the wait beginning in frame 3 (between frames: after it)
    };
    const std::vector<Case> cases = {
        {From::BetweenFrames, {4}},     {From::Update, {3}},           {From::LateUpdate, {3}},
        {From::FrameWaitRoutine, {3}},  {From::EndOfFrameRoutine, {3, 4}}, {From::StoppedOwner, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.from));
        Testing::TestWorld tw;
        auto* d = GameObject::Create("D")->AddComponent<Driver>();
        auto* other = GameObject::Create("O")->AddComponent<Host>();
        tw.Step(2);  // the passes ran and found nothing waiting
        std::vector<int64_t> resumed;
        auto frame = [] { return World::Current().TimeData().frameCount; };
        auto eof = [&](int times) -> Routine {
            for (int i = 0; i < times; ++i) {
                co_await EndOfFrame{};
                resumed.push_back(frame());
            }
        };
        auto afterFrameWait = [&]() -> Routine {
            co_await NextFrame{};
            co_await EndOfFrame{};
            resumed.push_back(frame());
        };
        switch (c.from) {
            case From::BetweenFrames:
                tw.Step();
                d->StartCoroutine(eof(1));
                break;
            case From::Update:
                d->onUpdate = [&] { d->StartCoroutine(eof(1)); };
                break;
            case From::LateUpdate:
                d->onLate = [&] { d->StartCoroutine(eof(1)); };
                break;
            case From::FrameWaitRoutine:
                d->StartCoroutine(afterFrameWait());
                break;
            case From::EndOfFrameRoutine:
                d->onUpdate = [&] { d->StartCoroutine(eof(2)); };
                break;
            case From::StoppedOwner:
                // Its owner goes in the frame's last hook: the wait never resumes.
                d->onUpdate = [&] { other->StartCoroutine(eof(1)); };
                d->onLate = [&] { World::Current().DestroyImmediate(other->gameObject()); };
                break;
        }
        while (frame() < 5) tw.Step();
        EXPECT_EQ(resumed, c.resumedAt);
    }
}

// A routine whose owner goes never resumes, also after quiet frames in which every owner was seen
// alive: the frame-wait pass reads the owners again as soon as one may have gone.
TEST(Routines, ARoutineOfAGoneOwnerNeverResumesAfterQuietFrames) {
    // Starts a routine on itself as it goes: the stop of its routines has already run by then.
    struct Restarter : Behaviour {
        std::function<Routine()> make;
        void OnDestroy() override {
            if (make) StartCoroutine(make());
        }
    };
    enum class Gone {
        ComponentBetweenFrames,
        ComponentInLateUpdateAtEnd,
        ObjectInUpdate,
        ObjectByEarlierRoutine,
        ObjectByEarlierWaitCheck,
        ObjectDeferred
    };
    struct Case {
        Gone how;
        std::vector<int64_t> resumedAt;  // the victim's frames; it goes in frame 6 (between: after 5)
    };
    const std::vector<Case> cases = {
        {Gone::ComponentBetweenFrames, {}},  // only the routine started in OnDestroy
        {Gone::ComponentInLateUpdateAtEnd, {}},  // the same, gone in LateUpdate, waiting for the frame's end
        {Gone::ObjectInUpdate, {4, 5}},
        {Gone::ObjectByEarlierRoutine, {4, 5}},
        {Gone::ObjectByEarlierWaitCheck, {4, 5}},  // a custom wait's check, not a resume, destroys it
        {Gone::ObjectDeferred, {4, 5, 6}},  // resumed once in the frame of the Destroy call
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.how));
        Testing::TestWorld tw;
        auto* d = GameObject::Create("D")->AddComponent<Driver>();
        auto* victimObject = GameObject::Create("V");
        auto* victim = victimObject->AddComponent<Restarter>();
        std::vector<int64_t> resumed;
        auto frame = [] { return World::Current().TimeData().frameCount; };
        auto loop = [&]() -> Routine {
            for (;;) {
                co_await NextFrame{};
                resumed.push_back(frame());
            }
        };
        auto endLoop = [&]() -> Routine {
            for (;;) {
                co_await EndOfFrame{};
                resumed.push_back(frame());
            }
        };
        // Started first, so it runs before the victim's in each pass.
        auto killer = [&]() -> Routine {
            while (frame() < 6) co_await NextFrame{};
            World::Current().DestroyImmediate(victimObject);
        };
        tw.Step(3);  // quiet frames: every pass found every owner alive
        switch (c.how) {
            case Gone::ComponentBetweenFrames:
                victim->make = loop;
                tw.Step(2);
                World::Current().DestroyImmediate(victim);
                break;
            case Gone::ComponentInLateUpdateAtEnd:
                victim->make = endLoop;
                tw.Step(2);
                d->onLate = [&] { World::Current().DestroyImmediate(victim); };
                break;
            case Gone::ObjectInUpdate:
                victim->StartCoroutine(loop());
                tw.Step(2);
                d->onUpdate = [&] { World::Current().DestroyImmediate(victimObject); };
                break;
            case Gone::ObjectByEarlierRoutine:
                d->StartCoroutine(killer());
                victim->StartCoroutine(loop());
                break;
            case Gone::ObjectByEarlierWaitCheck:
                d->StartCoroutine([&]() -> Routine {
                    co_await WaitUntil([&] {
                        if (frame() < 6) return false;
                        World::Current().DestroyImmediate(victimObject);
                        return true;
                    });
                }());
                victim->StartCoroutine(loop());
                break;
            case Gone::ObjectDeferred:
                victim->StartCoroutine(loop());
                tw.Step(2);
                d->onUpdate = [&] { World::Current().Destroy(victimObject); };
                break;
        }
        while (frame() < 9) tw.Step();
        EXPECT_EQ(resumed, c.resumedAt);
        EXPECT_EQ(tw.world().Routines().ActiveCount(), 0u);
    }
}
