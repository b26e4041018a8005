#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Event.h"

namespace Quillory {

// One tracked request.
struct TimedEvent {
    int32_t RequestId = 0;
    std::string EventName;
    float StartTime = 0.0f;
    bool Fired = false;
    float Timeout = 0.0f;
};

// The request time-out tracker: one entry per sent request, checked once per frame; raises the
// static TimedOut once for each request whose reply is late. Removed entries leave empty slots that
// later entries reuse, so the list does not churn under a steady stream of requests.
class SocketTimedEvents {
public:
    struct Statics {
        Engine::Event<const TimedEvent&> TimedOut;
        float DefaultTimeout = 120.0f;
    };

    static Engine::Event<const TimedEvent&>& TimedOut();
    static float DefaultTimeout();
    static void SetDefaultTimeout(float seconds);

    SocketTimedEvents();
    ~SocketTimedEvents() { Dispose(); }
    SocketTimedEvents(const SocketTimedEvents&) = delete;
    SocketTimedEvents& operator=(const SocketTimedEvents&) = delete;

    void AddEvent(int32_t requestId, const std::string& eventName, float timeout);
    void RemoveEvent(int32_t requestId);
    bool Contains(int32_t requestId) const;
    void Dispose();
    bool IsDisposed() const { return disposed_; }

    // The per-frame check: refreshes "now" from unscaled time, then raises TimedOut for late entries.
    void Check();

    size_t SlotCount() const { return entries_.size(); }

private:
    std::vector<std::optional<TimedEvent>> entries_;
    float now_ = 0.0f;
    bool disposed_ = false;
    Engine::Event<>::Token frameToken_ = 0;
};

}  // namespace Quillory
