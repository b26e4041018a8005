#pragma once
#include <chrono>
#include <memory>
#include <string>

#include "platform/engine/Routine.h"

namespace Services {
class StoreReview;
}

namespace Core {

// Runs the store's in-app review flow and remembers, in the platform preference store, when it
// was last requested, so the "if needed" variant asks once per installation.
class InAppReviewFacade {
public:
    static constexpr const char* RequestedKey = "InAppReview.Requested";

    struct Statics {
        std::unique_ptr<InAppReviewFacade> instance;
    };

    // Created on first read; null (after a logged exception) when the review service cannot be made.
    static InAppReviewFacade* Instance();
    static void EnsureCreated();

    static bool NeedToRequest();
    static void MarkRequested(std::chrono::system_clock::time_point moment);
    // The moment as round-trip text with its offset, in universal time ("2024-05-01T12:34:56.1234567+00:00").
    static std::string FormatMoment(std::chrono::system_clock::time_point moment);

    Engine::Routine RequestThenLaunchFlowIfNeeded();
    Engine::Routine RequestThenLaunchFlowAlways();
    Engine::Routine RequestThenLaunchFlow();

private:
    static InAppReviewFacade* Create();
    explicit InAppReviewFacade(Services::StoreReview& manager) : manager_(manager) {}
    Services::StoreReview& manager_;
};

}  // namespace Core
