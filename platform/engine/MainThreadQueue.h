#pragma once
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace Engine {

// Work handed from I/O threads to the main thread; drained once per frame.
class MainThreadQueue {
public:
    void Post(std::function<void()> fn);
    // Runs everything posted so far; each item under its own guard.
    size_t Drain();
    size_t Pending() const;
    // Blocks until something is posted or the timeout passes; true when work is waiting. For loops
    // that step a frame as soon as I/O arrives instead of at a fixed rate.
    bool WaitForWork(std::chrono::microseconds timeout);

private:
    mutable std::mutex mutex_;
    std::condition_variable posted_;
    bool waiting_ = false;
    std::vector<std::function<void()>> items_;
};

}  // namespace Engine
