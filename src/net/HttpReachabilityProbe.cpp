/*
 * Sends a HEAD request through the current world's HTTP client and passes on only whether a
 * response came, not its status.
 */
#include "net/HttpReachabilityProbe.h"

#include "platform/http/HttpClient.h"

namespace Quillory {

void HttpReachabilityProbe::Head(const std::string& url, double totalTimeoutSeconds,
                                 std::function<void(bool hasResponse)> done) {
    auto request = Engine::HttpRequest::Head(url);
    request.keepAlive = false;
    request.disableCache = true;
    request.timeoutSeconds = totalTimeoutSeconds;
    // The completion owns done from here on; an empty done is allowed.
    Engine::HttpClient::Current().Send(std::move(request), [done = std::move(done)](const Engine::HttpResponse& r) {
        if (done) done(r.hasResponse);
    });
}

}  // namespace Quillory
