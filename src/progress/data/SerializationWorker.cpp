/*
 * Runs queued jobs one at a time, in order, on a thread that the first Run starts. The mutex
 * guards the job queue and the stop flag.
 */
#include "progress/data/SerializationWorker.h"

namespace DataSystem {

SerializationWorker::~SerializationWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Jobs still waiting are dropped here; a running one still posts its completion, so the
        // main-thread queue must outlive the worker.
        jobs_.clear();
    }
    wake_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void SerializationWorker::Run(std::function<std::function<void()>()> work) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(work));
        if (!thread_.joinable()) thread_ = std::thread([this] { Loop(); });
    }
    wake_.notify_one();
}

void SerializationWorker::Loop() {
    while (true) {
        std::function<std::function<void()>()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // The lock is released by now, so a job may call Run itself.
        std::function<void()> completion = job();
        if (completion) queue_.Post(std::move(completion));
    }
}

}  // namespace DataSystem
