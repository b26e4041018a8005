/*
 * Stretches a placed point's z by the depth scale, which is read on each call, and recomputes when
 * that scale changes: z 10 at scale 1.5 reads as 15.
 */
#include "bots/BotPointOfInterest.h"

#include "bots/BotPointsOfInterestController.h"

namespace BotAI {

glm::vec3 BotPointOfInterest::Position() {
    const auto& depthScale = BotPointsOfInterestController::S().depthScale;
    const std::optional<float> scale = depthScale ? depthScale() : std::nullopt;
    if (!scale) {
        scaledPosition_ = position;
        return scaledPosition_;
    }
    if (scaledPositonScale_ != *scale) {
        scaledPosition_ = glm::vec3(position.x, position.y, position.z * *scale);
        scaledPositonScale_ = *scale;
    }
    return scaledPosition_;
}

}  // namespace BotAI
