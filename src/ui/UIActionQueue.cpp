/*
 * Keeps a queue of actions and one coroutine that works through it. Enqueue starts the coroutine
 * when none is running, and the coroutine ends once the queue is empty.
 */
#include "ui/UIActionQueue.h"

#include "core/singletons/CoroutineRunner.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"

namespace Quillory::UI {

UIActionQueue::Statics& UIActionQueue::S() { return Engine::World::Current().Statics<UIActionQueue>(); }

void UIActionQueue::Enqueue(std::function<void()> action, std::function<bool()> conditionAfter,
                            std::function<bool()> conditionBefore) {
    // Run waits on this condition without testing it, so an empty one is refused here.
    if (!conditionAfter) {
        Engine::Debug::LogError("[UIActionQueue.Enqueue] conditionAfter is required");
        return;
    }
    Statics& s = S();
    s.tasks.push_back({std::move(action), std::move(conditionAfter), std::move(conditionBefore)});
    if (!s.isRunning) s.runner = Core::CoroutineRunner::Start(Run(&s));
}

void UIActionQueue::StopRunner() {
    Statics& s = S();
    // Waiting tasks stay queued and go on with the next Enqueue, but an entry already taken off
    // the queue is not put back.
    Core::CoroutineRunner::Stop(s.runner);
    s.runner = nullptr;
    s.isRunning = false;
}

bool UIActionQueue::IsRunning() { return S().isRunning; }
size_t UIActionQueue::Count() { return S().tasks.size(); }

Engine::Routine UIActionQueue::Run(Statics* s) {
    s->isRunning = true;
    while (!s->tasks.empty()) {
        // Taken out before any wait, so Count leaves out the current entry and its action may
        // enqueue more.
        QueuedUIAction entry = std::move(s->tasks.front());
        s->tasks.pop_front();
        if (entry.waitBefore) co_await Engine::WaitUntil(entry.waitBefore);
        // A failing action must not wedge the queue: it is logged and its after-wait still holds
        // the next entry back.
        try {
            if (entry.action) entry.action();
        } catch (const std::exception& e) {
            Engine::Debug::LogException(e);
        }
        co_await Engine::WaitUntil(entry.waitAfter);
    }
    s->isRunning = false;
}

}  // namespace Quillory::UI
