#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "core/platform/IReachabilityProbe.h"

namespace ZAZozidur {

// Checks whether the internet answers by sending one probe request. A check always ends: the
// probe has a total time-out, and the checker gives up on its own when that time has passed
// in real time without an answer.
class InternetReachabilityChecker {
public:
    static constexpr double TotalTimeoutSeconds = 15.0;
    static constexpr const char* DefaultUrl = "https://www.google.com/";

    // The probe must outlive the checker.
    explicit InternetReachabilityChecker(IReachabilityProbe& probe, std::string url = DefaultUrl);
    ~InternetReachabilityChecker();

    // Does nothing while a check is running.
    void Check();
    // Seconds from the send to the answer of the last finished check; -1 while running, before
    // the first check and after a failed one.
    float Latency() const { return state_->latency; }
    bool IsDone() const { return state_->done; }
    bool IsReachable() const { return state_->reachable; }
    bool IsRunning() const { return state_->running; }
    const std::string& Url() const { return url_; }

private:
    struct State {
        float latency = -1.0f;
        float startTime = 0.0f;
        bool done = false;
        bool reachable = false;
        bool running = false;
        uint64_t check = 0;
        void Finish(uint64_t which, bool hasResponse);
    };
    IReachabilityProbe& probe_;
    std::string url_;
    std::shared_ptr<State> state_;
};

}  // namespace ZAZozidur
