#include "net/InternetReachabilityProbe.h"

#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "platform/http/HttpClient.h"

namespace Quillory {

InternetReachabilityProbe::~InternetReachabilityProbe() {
    if (running_ && Engine::World::CurrentOrNull()) Engine::HttpClient::Current().Cancel(request_);
}

void InternetReachabilityProbe::Run() {
    if (running_) return;
    latency_ = -1.0f;
    startTime_ = Engine::Time::unscaledTime();
    done_ = false;
    success_ = false;
    running_ = true;
    auto request = Engine::HttpRequest::Head(url_);
    request.keepAlive = false;
    request.disableCache = true;
    // The completion runs on the main thread; an abort reports like a failure, never after our end.
    request_ = Engine::HttpClient::Current().Send(std::move(request), [this](const Engine::HttpResponse& r) {
        done_ = true;
        running_ = false;
        success_ = r.hasResponse;
        latency_ = r.hasResponse ? Engine::Time::unscaledTime() - startTime_ : -1.0f;
    });
}

}  // namespace Quillory
