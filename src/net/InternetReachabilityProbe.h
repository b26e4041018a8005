#pragma once
#include <cstdint>
#include <string>

namespace Quillory {

// One HEAD request that tells a missing network from an unreachable game server: any response,
// whatever its status, counts as reachable.
class InternetReachabilityProbe {
public:
    static constexpr const char* Url = "https://www.wikipedia.org/";

    explicit InternetReachabilityProbe(std::string url = Url) : url_(std::move(url)) {}
    ~InternetReachabilityProbe();
    InternetReachabilityProbe(const InternetReachabilityProbe&) = delete;
    InternetReachabilityProbe& operator=(const InternetReachabilityProbe&) = delete;

    // Does nothing while a probe runs.
    void Run();
    float Latency() const { return latency_; }
    bool IsDone() const { return done_; }
    bool Success() const { return success_; }
    bool IsRunning() const { return running_; }

private:
    std::string url_;
    float latency_ = -1.0f;
    float startTime_ = 0.0f;
    bool done_ = false;
    bool success_ = false;
    bool running_ = false;
    uint64_t request_ = 0;
};

}  // namespace Quillory
