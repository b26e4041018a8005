/*
 * Turns delayed calls into small coroutines that wait and then invoke an action, and hands them to
 * the live runner component. Without a runner the Run calls return an empty handle and the action
 * never runs. Queued actions take another path: a vector on the component, drained by Update
 * before the frame event is raised. Event handlers and cached waits sit in per-world statics
 * instead, so they do not depend on the component being there.
 */
#include "core/singletons/CoroutineRunner.h"

#include "core/time/WaitForRealSeconds.h"
#include "platform/engine/ComponentRegistry.h"

namespace Core {

using Engine::Routine;
using Engine::RoutineHandle;

namespace {

// Parameters are taken by value so that the coroutine frame owns them across the wait; a reference
// could dangle once the caller returns.
Routine AfterDelay(float time, CoroutineRunner::Action action) {
    // A zero or negative delay still waits one frame, so the action does not run inside the
    // caller's own call.
    if (time <= 0) {
        co_await Engine::NextFrame{};
    } else {
        co_await CoroutineRunner::GetWait(time);
    }
    if (action) action();
}

Routine NextFrameThen(CoroutineRunner::Action action) {
    co_await Engine::NextFrame{};
    if (action) action();
}

Routine WhenThen(std::function<bool()> func, CoroutineRunner::Action action) {
    // The predicate is moved into the wait, which has to own it because the caller's copy may be
    // gone by the time it is polled.
    co_await Engine::WaitUntil(std::move(func));
    if (action) action();
}

Routine RealSecondsThen(float secs, CoroutineRunner::Action action) {
    co_await WaitForRealSeconds(secs);
    if (action) action();
}

}  // namespace

CoroutineRunner::Statics& CoroutineRunner::S() { return Engine::World::Current().Statics<CoroutineRunner>(); }

RoutineHandle CoroutineRunner::Start(Routine routine) {
    CoroutineRunner* r = Instance();
    // With no runner the routine is simply dropped.
    return r ? r->StartCoroutine(std::move(routine)) : RoutineHandle();
}

void CoroutineRunner::Stop(const RoutineHandle& handle) {
    CoroutineRunner* r = Instance();
    if (handle && r) r->StopCoroutine(handle);
}

void CoroutineRunner::StopAndClear(RoutineHandle& handle) {
    // Stopping comes first, since clearing the handle would lose the only link to the routine.
    Stop(handle);
    handle = RoutineHandle();
}

RoutineHandle CoroutineRunner::RunAfterDelay(float time, Action a) {
    // Checking for a runner first avoids creating a coroutine that nothing could run.
    return Instance() ? Start(AfterDelay(time, std::move(a))) : RoutineHandle();
}

RoutineHandle CoroutineRunner::RunNextFrame(Action a) {
    return Instance() ? Start(NextFrameThen(std::move(a))) : RoutineHandle();
}

RoutineHandle CoroutineRunner::RunWhen(std::function<bool()> func, Action a) {
    return Instance() ? Start(WhenThen(std::move(func), std::move(a))) : RoutineHandle();
}

RoutineHandle CoroutineRunner::RunAfterRealSeconds(float secs, Action a) {
    return Instance() ? Start(RealSecondsThen(secs, std::move(a))) : RoutineHandle();
}

void CoroutineRunner::EnqueueNextFrame(Action action) {
    // The queue belongs to the component, so without a runner the action is discarded rather than
    // held for a later one.
    if (CoroutineRunner* r = Instance()) r->nextFrame_.push_back(std::move(action));
}

const Engine::WaitForSeconds* CoroutineRunner::GetWait(float duration) {
    auto& cache = S().waitCache;
    // Matches the exact float, so durations that differ only by rounding get separate entries.
    auto it = cache.find(duration);
    if (it != cache.end()) return it->second.get();
    // The cache owns the object and the caller must not delete it. The pointer stays valid when
    // the map grows, because only the owning pointers are stored in the map.
    auto* w = new Engine::WaitForSeconds(duration);
    cache.emplace(duration, std::unique_ptr<Engine::WaitForSeconds>(w));
    return w;
}

Routine CoroutineRunner::WaitRealtime(float tm) {
    const float start = Engine::Time::realtimeSinceStartup();
    // The test follows the wait, so even a zero or negative time takes one frame.
    do {
        co_await Engine::NextFrame{};
    } while (Engine::Time::realtimeSinceStartup() - start < tm);
}

Routine CoroutineRunner::RepeatFor(float tm, Action action, int everyNFrames) {
    const float start = Engine::Time::realtimeSinceStartup();
    int frames = 0;
    co_await Engine::NextFrame{};
    for (;;) {
        ++frames;
        // The zero test must come first, as it guards the modulo; with 0 the action never runs.
        // With 3 it runs on frames 3, 6, 9 and so on.
        if (everyNFrames != 0 && frames % everyNFrames == 0 && action) action();
        // Checked after the action, so the frame on which time runs out can still trigger it: a
        // time of 0 with an interval of 1 gives one call.
        if (Engine::Time::realtimeSinceStartup() - start >= tm) co_return;
        co_await Engine::NextFrame{};
    }
}

void CoroutineRunner::Update() {
    if (!nextFrame_.empty()) {
        // Length read anew each step: an action appended by an action runs in this pass.
        for (size_t i = 0; i < nextFrame_.size(); ++i) {
            // A throwing action is skipped so that the ones queued behind it still run and the
            // queue still gets cleared.
            try {
                // Calls a copy, because an action that enqueues another may make the vector
                // reallocate and destroy the element being executed.
                Action a = nextFrame_[i];
                if (a) a();
            } catch (...) {
            }
        }
        nextFrame_.clear();
    }
    // Raised after the queue is drained, so frame handlers see the effects of this pass's actions.
    auto& frame = S().frame;
    if (frame.HasHandlers()) frame.Raise();
}

void CoroutineRunner::OnApplicationPause(bool paused) { S().pause.Raise(paused); }
void CoroutineRunner::OnApplicationQuit() { S().quit.Raise(); }

Engine::Event<>::Token CoroutineRunner::AddFrameHandler(Action h) { return S().frame.Add(std::move(h)).Detach(); }
void CoroutineRunner::AddFrameHandler(const Engine::EventKey& k, Action h) { S().frame.Add(k, std::move(h)).Detach(); }
void CoroutineRunner::RemoveFrameHandler(Engine::Event<>::Token t) { S().frame.Remove(t); }
void CoroutineRunner::RemoveFrameHandler(const Engine::EventKey& k) { S().frame.Remove(k); }
Engine::Event<bool>::Token CoroutineRunner::AddPauseHandler(std::function<void(bool)> h) {
    return S().pause.Add(std::move(h)).Detach();
}
void CoroutineRunner::AddPauseHandler(const Engine::EventKey& k, std::function<void(bool)> h) {
    S().pause.Add(k, std::move(h)).Detach();
}
void CoroutineRunner::RemovePauseHandler(Engine::Event<bool>::Token t) { S().pause.Remove(t); }
void CoroutineRunner::RemovePauseHandler(const Engine::EventKey& k) { S().pause.Remove(k); }
Engine::Event<>::Token CoroutineRunner::AddQuitHandler(Action h) { return S().quit.Add(std::move(h)).Detach(); }
void CoroutineRunner::AddQuitHandler(const Engine::EventKey& k, Action h) { S().quit.Add(k, std::move(h)).Detach(); }
void CoroutineRunner::RemoveQuitHandler(Engine::Event<>::Token t) { S().quit.Remove(t); }
void CoroutineRunner::RemoveQuitHandler(const Engine::EventKey& k) { S().quit.Remove(k); }

void CoroutineRunner::Register(Engine::ComponentRegistry& registry) {
    registry.Register<CoroutineRunner>("CoroutineRunner");
}

}  // namespace Core
