#pragma once
#include <functional>
#include <string>

namespace ZAZozidur {

// The network request behind the reachability check: one HEAD request without caching, retries
// or keep-alive, which ends within totalTimeoutSeconds at the latest. done(hasResponse) is called
// once, on the main thread; any response counts, whatever its status.
class IReachabilityProbe {
public:
    virtual ~IReachabilityProbe() = default;
    virtual void Head(const std::string& url, double totalTimeoutSeconds, std::function<void(bool hasResponse)> done) = 0;
};

}  // namespace ZAZozidur
