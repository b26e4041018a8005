#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/engine/MainThreadQueue.h"

namespace DataSystem {

// One background thread for the data layer's asynchronous operations. A job runs its work on the
// thread and hands its completion to the main-thread queue. Jobs not started when the worker is
// destroyed are dropped; the running one finishes first.
class SerializationWorker {
public:
    explicit SerializationWorker(Engine::MainThreadQueue& queue) : queue_(queue) {}
    ~SerializationWorker();
    SerializationWorker(const SerializationWorker&) = delete;
    SerializationWorker& operator=(const SerializationWorker&) = delete;

    // `work` runs on the worker and returns the completion to run on the main thread.
    void Run(std::function<std::function<void()>()> work);

private:
    void Loop();

    Engine::MainThreadQueue& queue_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<std::function<void()>()>> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace DataSystem
