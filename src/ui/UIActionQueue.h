#pragma once
#include <deque>
#include <functional>

#include "platform/engine/Routine.h"

namespace Quillory::UI {

// One queued action between two waits on conditions.
struct QueuedUIAction {
    std::function<void()> action;
    std::function<bool()> waitAfter;
    std::function<bool()> waitBefore;  // empty when there is none
};

// Runs queued interface actions strictly one at a time, in queue order, each after its
// before-condition and before the next one's turn until its after-condition holds.
class UIActionQueue {
public:
    struct Statics {
        std::deque<QueuedUIAction> tasks;
        bool isRunning = false;
        Engine::RoutineHandle runner;
    };

    static void Enqueue(std::function<void()> action, std::function<bool()> conditionAfter,
                        std::function<bool()> conditionBefore = nullptr);
    static void StopRunner();
    static bool IsRunning();
    static size_t Count();

private:
    static Engine::Routine Run(Statics* s);
    static Statics& S();
};

}  // namespace Quillory::UI
