#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "analytics/outside/AnalyticsAdapter.h"

namespace Quillory::Analytics {

// Fans every event out to its adapters. Each adapter gets the event whatever the others did; their
// errors are gathered and, without a handler, raised together; with one, only those it does not
// report handled are raised.
class CompositeAnalyticsAdapter : public AnalyticsAdapter {
public:
    using ExceptionHandler = std::function<bool(std::exception_ptr)>;

    CompositeAnalyticsAdapter() = default;
    explicit CompositeAnalyticsAdapter(ExceptionHandler handler) : handler_(std::move(handler)) {}

    // A missing adapter raises ArgumentMissingError("item").
    void Add(std::shared_ptr<AnalyticsAdapter> adapter);
    size_t Count() const { return adapters_.size(); }
    const std::vector<std::shared_ptr<AnalyticsAdapter>>& Adapters() const { return adapters_; }

    void LogEventUnchecked(const std::string& eventId) override;
    void LogEventUnchecked(const std::string& eventId, const AnalyticsParameters& parameters) override;

private:
    void FanOut(const std::function<void(AnalyticsAdapter&)>& call);
    std::vector<std::shared_ptr<AnalyticsAdapter>> adapters_;
    ExceptionHandler handler_;
};

}  // namespace Quillory::Analytics
