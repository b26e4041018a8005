#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quillory::Analytics {

// An event's parameters, in the order they were added.
using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

// One outside analytics service. The entry points check their arguments; the unchecked operations
// are what each service implements.
class AnalyticsAdapter {
public:
    virtual ~AnalyticsAdapter() = default;

    // A missing eventId raises ArgumentMissingError("eventId").
    void LogEvent(const std::optional<std::string>& eventId);
    // Missing parameters raise ArgumentMissingError("parameters").
    void LogEvent(const std::optional<std::string>& eventId, const AnalyticsParameters* parameters);

    virtual void LogEventUnchecked(const std::string& eventId) = 0;
    virtual void LogEventUnchecked(const std::string& eventId, const AnalyticsParameters& parameters) = 0;
};

}  // namespace Quillory::Analytics
