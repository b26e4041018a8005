#pragma once
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillory::Analytics {

// The errors of several adapters for one event, in the order the adapters ran.
class AggregateAnalyticsError : public std::runtime_error {
public:
    explicit AggregateAnalyticsError(std::vector<std::exception_ptr> inner)
        : std::runtime_error("One or more errors occurred."), inner_(std::move(inner)) {}
    const std::vector<std::exception_ptr>& InnerExceptions() const { return inner_; }

private:
    std::vector<std::exception_ptr> inner_;
};

}  // namespace Quillory::Analytics
