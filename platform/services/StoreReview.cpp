#include "platform/services/StoreReview.h"

#include <stdexcept>

#include "platform/engine/World.h"

namespace Services {

namespace {
constexpr std::array<const char*, 4> kErrorNames = {"NoError", "PlayStoreNotFound", "ErrorRequestingFlow",
                                                    "ErrorLaunchingFlow"};
}

std::string ReviewErrorCodeName(ReviewErrorCode code) {
    auto i = static_cast<size_t>(code);
    return i < kErrorNames.size() ? kErrorNames[i] : std::to_string(static_cast<int32_t>(code));
}

StoreReview& StoreReview::Current() { return Engine::World::Current().Get<StoreReview>(); }

void StoreReview::CreateManager() {
    if (failCreation) throw std::runtime_error("review service unavailable");
    ++managersCreated;
}

ReviewOperation StoreReview::RequestReviewFlow() {
    ReviewOperation op;
    int32_t id = ++flowsRequested;
    ReviewErrorCode error = requestError;
    Engine::World::Current().Queue().Post([s = op.state_, id, error] {
        s->error = error;
        if (error == ReviewErrorCode::NoError) s->result = ReviewInfo{id};
        s->done = true;
    });
    return op;
}

ReviewOperation StoreReview::LaunchReviewFlow(const ReviewInfo&) {
    ReviewOperation op;
    ++flowsLaunched;
    ReviewErrorCode error = launchError;
    Engine::World::Current().Queue().Post([s = op.state_, error] {
        s->error = error;
        s->done = true;
    });
    return op;
}

}  // namespace Services
