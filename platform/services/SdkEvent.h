#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Services {

// One event as an outside analytics stand-in recorded it: the name and its pairs in the order given.
struct SdkEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> parameters;
    std::optional<float> valueToSum;
    // Whether parameters were handed over at all (an empty set differs from none).
    bool withParameters = false;
};

// "name" or "name {k: v, k: v}", for the run's report.
std::string Describe(const SdkEvent& event);

}  // namespace Services
