/*
 * Checks an event's arguments, then hands them dereferenced to the unchecked overload that the
 * concrete adapter implements.
 */
#include "analytics/outside/AnalyticsAdapter.h"

#include "analytics/outside/ArgumentMissingError.h"

namespace Quillory::Analytics {

void AnalyticsAdapter::LogEvent(const std::optional<std::string>& eventId) {
    if (!eventId) throw ArgumentMissingError("eventId");
    LogEventUnchecked(*eventId);
}

void AnalyticsAdapter::LogEvent(const std::optional<std::string>& eventId, const AnalyticsParameters* parameters) {
    // The id is checked first, so it is the one named when both are missing.
    if (!eventId) throw ArgumentMissingError("eventId");
    if (!parameters) throw ArgumentMissingError("parameters");
    LogEventUnchecked(*eventId, *parameters);
}

}  // namespace Quillory::Analytics
