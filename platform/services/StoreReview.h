#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Services {

enum class ReviewErrorCode : int32_t {
    NoError = 0,
    PlayStoreNotFound = 1,
    ErrorRequestingFlow = 2,
    ErrorLaunchingFlow = 3,
};
std::string ReviewErrorCodeName(ReviewErrorCode code);

// What a successful flow request hands to the launch.
struct ReviewInfo {
    int32_t flowId = 0;
};

// An asynchronous step of the review service; a routine waits on it (`co_await op`).
class ReviewOperation {
public:
    bool IsDone() const { return state_->done; }
    bool IsSuccessful() const { return state_->done && state_->error == ReviewErrorCode::NoError; }
    ReviewErrorCode Error() const { return state_->error; }
    // The review information of a successful flow request; none otherwise.
    std::optional<ReviewInfo> GetResult() const { return state_->result; }
    bool KeepWaiting() const { return !state_->done; }

private:
    friend class StoreReview;
    struct State {
        bool done = false;
        ReviewErrorCode error = ReviewErrorCode::NoError;
        std::optional<ReviewInfo> result;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Desktop stand-in for the store's in-app review service: each step completes on the next frame
// with the configured outcome; what was asked is counted.
class StoreReview {
public:
    static StoreReview& Current();

    ReviewErrorCode requestError = ReviewErrorCode::NoError;
    ReviewErrorCode launchError = ReviewErrorCode::NoError;
    int flowsRequested = 0;
    int flowsLaunched = 0;
    int managersCreated = 0;
    bool failCreation = false;  // creating the manager throws, as a missing store would

    // Creates the review manager (throws std::runtime_error when failCreation is set).
    void CreateManager();
    ReviewOperation RequestReviewFlow();
    ReviewOperation LaunchReviewFlow(const ReviewInfo& info);
};

}  // namespace Services
