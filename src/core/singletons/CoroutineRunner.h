/*
 * Gives code without a component of its own static access to routines, queued actions and the
 * frame, pause and quit events. Routines and queued actions need a live runner, whereas handlers
 * can be added before one exists and are raised once it does. The overridden engine callbacks at
 * the end of the class are what raise those events.
 */
#pragma once
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/singletons/DontDestroySingletonBehavior.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Task.h"
#include "platform/engine/Time.h"

namespace Engine {
class ComponentRegistry;
}

namespace Core {

// The shared routine runner for classes that are not scene components: runs routines, raises a
// per-frame event, runs next-frame actions once each, relays pause and quit.
class CoroutineRunner : public DontDestroySingletonBehavior<CoroutineRunner> {
public:
    static void Register(Engine::ComponentRegistry& registry);

    using Action = std::function<void()>;

    // Held per world, apart from the base class's own statics that hold the instance.
    struct Statics {
        Engine::Event<> frame;
        Engine::Event<bool> pause;
        Engine::Event<> quit;
        // One wait object per distinct duration for the whole run.
        std::unordered_map<float, std::unique_ptr<Engine::WaitForSeconds>> waitCache;
        // Makes room for 100 distinct durations before the table has to rehash.
        Statics() { waitCache.reserve(100); }
    };

    static Engine::RoutineHandle Start(Engine::Routine routine);
    // Does nothing for an empty handle or when there is no runner.
    static void Stop(const Engine::RoutineHandle& handle);
    static void StopAndClear(Engine::RoutineHandle& handle);
    static Engine::RoutineHandle RunAfterDelay(float time, Action onActiveAction);
    static Engine::RoutineHandle RunNextFrame(Action onActiveAction);
    static Engine::RoutineHandle RunWhen(std::function<bool()> func, Action onActiveAction);
    static Engine::RoutineHandle RunAfterRealSeconds(float runAfterSecs, Action act);
    // The action runs in the next Update pass, or in the current one when called from inside a
    // queued action.
    static void EnqueueNextFrame(Action action);
    // The returned wait is shared by all callers asking for the same duration.
    static const Engine::WaitForSeconds* GetWait(float duration);
    static Engine::Routine WaitRealtime(float tm);
    // Counts real time, not scaled game time, and first acts on the frame after it starts.
    static Engine::Routine RepeatFor(float tm, Action action, int everyNFrames);
    // Waits only for completion and never reads the result, so the caller keeps its own task to
    // inspect the outcome.
    template <class T>
    static Engine::Routine WaitForTask(Engine::Task<T> taskToWait) {
        // An invalid task ends the routine at once, as does one already completed; neither costs a
        // frame.
        if (!taskToWait.IsValid()) co_return;
        while (!taskToWait.IsCompleted()) co_await Engine::NextFrame{};
    }

    // A handler added this way is removed with the returned token; one added under a key is
    // removed with that key.
    static Engine::Event<>::Token AddFrameHandler(Action handler);
    static void AddFrameHandler(const Engine::EventKey& key, Action handler);
    static void RemoveFrameHandler(Engine::Event<>::Token token);
    static void RemoveFrameHandler(const Engine::EventKey& key);
    static Engine::Event<bool>::Token AddPauseHandler(std::function<void(bool)> handler);
    static void AddPauseHandler(const Engine::EventKey& key, std::function<void(bool)> handler);
    static void RemovePauseHandler(Engine::Event<bool>::Token token);
    static void RemovePauseHandler(const Engine::EventKey& key);
    static Engine::Event<>::Token AddQuitHandler(Action handler);
    static void AddQuitHandler(const Engine::EventKey& key, Action handler);
    static void RemoveQuitHandler(Engine::Event<>::Token token);
    static void RemoveQuitHandler(const Engine::EventKey& key);

    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    static Statics& S();
    std::vector<Action> nextFrame_;
};

}  // namespace Core
