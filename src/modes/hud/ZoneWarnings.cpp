/*
 * Turns the zone's movement into a screen edge to warn on. Check limits the rate, then MoveAngle
 * gives the direction and EdgeFor picks the edge, using the screen's diagonal as the border
 * between edges.
 */
#include "modes/hud/ZoneWarnings.h"

#include <algorithm>
#include <cmath>

namespace Quillory::Hud {

namespace {
constexpr float kDegrees = 57.29577951308232f;
}

std::optional<ZoneWarnings::Warning> ZoneWarnings::Check(double now, glm::vec3 zoneCentre, glm::vec3 targetCentre,
                                                         float screenWidth, float screenHeight) {
    if (now < nextCheck_) return std::nullopt;
    // With a spacing of 5, a warning at 12 seconds blocks further ones until 17.
    nextCheck_ = now + spacing;
    const ScreenEdge edge = EdgeFor(MoveAngle(zoneCentre, targetCentre), DiagonalAngle(screenWidth, screenHeight));
    const bool first = !warned_;
    warned_ = true;
    return Warning{edge, first};
}

float ZoneWarnings::MoveAngle(glm::vec3 from, glm::vec3 to) {
    const glm::vec3 forward(0, 0, 1);
    const glm::vec3 move = to - from;
    const float length = glm::length(move);
    // A move of almost no length has no direction and would divide by zero, so it counts as
    // straight forward.
    if (length < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    const float cosine = std::clamp(glm::dot(forward, move / length), -1.0f, 1.0f);
    float angle = std::acos(cosine) * kDegrees;
    // The sign of the turn about up; a turn of 0 or 180 counts as positive.
    const float turn = glm::dot(glm::vec3(0, 1, 0), glm::cross(forward, move));
    if (turn < 0) angle = -angle;
    // A move along +x gives 90; one along -x gives -90, which becomes 270.
    if (angle < 0) angle += 360.0f;
    return angle;
}

float ZoneWarnings::DiagonalAngle(float width, float height) {
    // The lower limit of 1 keeps a zero height from dividing by zero. A 1920 by 1080 screen gives
    // about 60.6 degrees.
    return std::atan(width / std::max(height, 1.0f)) * kDegrees;
}

// With e = 60.6, Down covers 299.4 through 0 to 60.6, Left runs to 119.4, Up to 240.6 and Right to
// 299.4. The tests rely on this order, and on an angle from 0 to 360.
ScreenEdge ZoneWarnings::EdgeFor(float angle, float e) {
    if (angle < e || angle >= 360.0f - e) return ScreenEdge::Down;
    if (angle < 180.0f - e) return ScreenEdge::Left;
    if (angle < 180.0f + e) return ScreenEdge::Up;
    return ScreenEdge::Right;
}

}  // namespace Quillory::Hud
