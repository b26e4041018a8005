/*
 * Tracks sent requests by id and raises the per-world TimedOut event when one has waited longer
 * than its time-out. AddEvent stamps an entry with now_, which Check refreshes once per frame
 * before it looks for late entries. The tracker hooks into the frame event when built; Dispose
 * unhooks it, after which adding, removing and checking have no effect.
 */
#include "net/SocketTimedEvents.h"

#include "core/singletons/CoroutineRunner.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace Quillory {

namespace {
SocketTimedEvents::Statics& S() { return Engine::World::Current().Statics<SocketTimedEvents>(); }
}  // namespace

Engine::Event<const TimedEvent&>& SocketTimedEvents::TimedOut() { return S().TimedOut; }
float SocketTimedEvents::DefaultTimeout() { return S().DefaultTimeout; }
void SocketTimedEvents::SetDefaultTimeout(float seconds) { S().DefaultTimeout = seconds; }

// The check runs on the shared routine runner's per-frame event, whatever component sent.
SocketTimedEvents::SocketTimedEvents() {
    // Read here so that entries added before the first Check do not start at 0 and look late at
    // once.
    now_ = Engine::Time::unscaledTime();
    frameToken_ = Core::CoroutineRunner::AddFrameHandler([this] { Check(); });
}

void SocketTimedEvents::AddEvent(int32_t requestId, const std::string& eventName, float timeout) {
    if (disposed_) return;
    if (Contains(requestId)) {
        Engine::Debug::LogError(Engine::Format("[{0}] Event with ID {1} already exists. Did you miss RemoveEvent()?",
                                               "SocketTimedEvents", requestId));
        return;
    }
    TimedEvent e{requestId, eventName, now_, false, timeout};
    for (auto& slot : entries_) {
        if (!slot) {
            slot = std::move(e);
            return;
        }
    }
    entries_.emplace_back(std::move(e));
}

void SocketTimedEvents::RemoveEvent(int32_t requestId) {
    if (disposed_) return;
    for (auto& slot : entries_) {
        if (slot && slot->RequestId == requestId) {
            slot.reset();
            return;
        }
    }
}

bool SocketTimedEvents::Contains(int32_t requestId) const {
    for (const auto& slot : entries_) {
        if (slot && slot->RequestId == requestId) return true;
    }
    return false;
}

void SocketTimedEvents::Dispose() {
    // A tracker may be destroyed after its world, in which case there is no frame event left to
    // leave.
    if (!disposed_ && frameToken_ && Engine::World::CurrentOrNull()) Core::CoroutineRunner::RemoveFrameHandler(frameToken_);
    frameToken_ = 0;
    disposed_ = true;
}

void SocketTimedEvents::Check() {
    now_ = Engine::Time::unscaledTime();
    if (disposed_) return;
    // By index: a handler may add entries (a re-send) while the walk runs.
    for (size_t i = 0; i < entries_.size(); ++i) {
        auto& slot = entries_[i];
        // The comparison is strict: started at 10 with a time-out of 5, an entry is not late at 15
        // but is at 15.5.
        if (!slot || slot->Fired || !(slot->Timeout < now_ - slot->StartTime)) continue;
        slot->Fired = true;
        // A handler that adds an entry may reallocate the vector and leave slot dangling, so the
        // event carries a copy.
        const TimedEvent copy = *slot;
        TimedOut().Raise(copy);
        if (disposed_) return;
    }
}

}  // namespace Quillory
