/*
 * Passes each event to the adapters in the order they were added and deals with their errors after
 * the last one has run. Both LogEventUnchecked forms go through FanOut, so they share the same
 * error rules.
 */
#include "analytics/outside/CompositeAnalyticsAdapter.h"

#include <optional>

#include "analytics/outside/AggregateAnalyticsError.h"
#include "analytics/outside/ArgumentMissingError.h"

namespace Quillory::Analytics {

void CompositeAnalyticsAdapter::Add(std::shared_ptr<AnalyticsAdapter> adapter) {
    if (!adapter) throw ArgumentMissingError("item");
    adapters_.push_back(std::move(adapter));
}

void CompositeAnalyticsAdapter::FanOut(const std::function<void(AnalyticsAdapter&)>& call) {
    std::optional<std::vector<std::exception_ptr>> errors;
    // The count is read at each step: an adapter may add another while the event runs.
    for (size_t i = 0; i != adapters_.size(); ++i) {
        // A copy of the pointer, not a reference: an Add during the call can move the vector's
        // storage.
        const auto adapter = adapters_[i];
        try {
            call(*adapter);
        } catch (...) {
            if (!errors) errors.emplace();
            errors->push_back(std::current_exception());
        }
    }
    if (!errors) return;
    if (!handler_) throw AggregateAnalyticsError(std::move(*errors));
    std::vector<std::exception_ptr> unhandled;
    // If two adapters fail and the handler accepts only the first error, the exception raised
    // carries just the second.
    for (const auto& e : *errors)
        if (!handler_(e)) unhandled.push_back(e);
    if (!unhandled.empty()) throw AggregateAnalyticsError(std::move(unhandled));
}

void CompositeAnalyticsAdapter::LogEventUnchecked(const std::string& eventId) {
    FanOut([&](AnalyticsAdapter& a) { a.LogEventUnchecked(eventId); });
}

void CompositeAnalyticsAdapter::LogEventUnchecked(const std::string& eventId, const AnalyticsParameters& parameters) {
    FanOut([&](AnalyticsAdapter& a) { a.LogEventUnchecked(eventId, parameters); });
}

}  // namespace Quillory::Analytics
