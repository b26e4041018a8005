#pragma once
#include "core/platform/IReachabilityProbe.h"

namespace Quillory {

// The reachability checker's probe over the world's HTTP client: one HEAD request without cache,
// keep-alive or retries, ended by the given total time-out.
class HttpReachabilityProbe : public ZAZozidur::IReachabilityProbe {
public:
    void Head(const std::string& url, double totalTimeoutSeconds, std::function<void(bool hasResponse)> done) override;
};

}  // namespace Quillory
