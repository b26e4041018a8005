/*
 * Turns each event into a single console line, with any parameters appended as "key: value" pairs.
 * One shared instance is kept in the current world's statics.
 */
#include "analytics/outside/DebugAdapter.h"

#include "platform/engine/Debug.h"
#include "platform/engine/World.h"

namespace Quillory::Analytics {

std::shared_ptr<DebugAdapter> DebugAdapter::Instance() {
    auto& s = Engine::World::Current().Statics<DebugAdapter>();
    if (!s.instance) s.instance = std::make_shared<DebugAdapter>();
    return s.instance;
}

void DebugAdapter::LogEventUnchecked(const std::string& eventId) {
    Engine::Debug::Log("[DebugAdapter.LogEventUnchecked] " + eventId);
}

void DebugAdapter::LogEventUnchecked(const std::string& eventId, const AnalyticsParameters& parameters) {
    std::string line = "[DebugAdapter.LogEventUnchecked] " + eventId;
    bool first = true;
    for (const auto& [key, value] : parameters) {
        // Parameters a=1 and b=2 on event "x" end the line with "x. a: 1, b: 2"; without
        // parameters it ends at the event id.
        line += first ? ". " : ", ";
        first = false;
        line += key + ": " + value;
    }
    Engine::Debug::Log(line);
}

}  // namespace Quillory::Analytics
