/*
 * Post appends under the mutex, WaitForWork sleeps until the list has items, and Drain runs them
 * in posting order on the calling thread.
 */
#include "platform/engine/MainThreadQueue.h"

#include "platform/engine/Debug.h"

namespace Engine {

void MainThreadQueue::Post(std::function<void()> fn) {
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        items_.push_back(std::move(fn));
        // Read under the mutex, so a lone waiter either finds the item in its predicate or gets
        // notified.
        wake = waiting_;
    }
    if (wake) posted_.notify_one();
}

bool MainThreadQueue::WaitForWork(std::chrono::microseconds timeout) {
    std::unique_lock lock(mutex_);
    waiting_ = true;
    const bool ready = posted_.wait_for(lock, timeout, [this] { return !items_.empty(); });
    waiting_ = false;
    return ready;
}

size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Items run outside the lock, so one may call Post; what it posts waits for the next
        // Drain.
        batch.swap(items_);
    }
    for (auto& fn : batch) {
        try {
            fn();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        } catch (...) {
            Debug::LogError("[MainThreadQueue] unknown exception");
        }
    }
    return batch.size();
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return items_.size();
}

}  // namespace Engine
