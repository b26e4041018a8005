#pragma once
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

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> items_;
};

}  // namespace Engine
