/*
 * Builds a closed outline from four quarter-superellipses and answers containment and ray queries
 * about its origin-centred coordinates. Build validates the powers and semi-axes, then creates the
 * shapes and their bounding rectangle. Queries pick a shape by the signs of x and y; a raycast
 * first finds the rectangle's edge, then bisects back towards the curve.
 */
#include "match/controls/geometry/CompoundSuperellipse.h"

#include "match/controls/geometry/GeometryError.h"
#include "match/controls/geometry/RaycastHelpers.h"

namespace Geometry {

namespace {
void RequirePower(double v, const char* name) {
    // The negated comparison also rejects NaN, which would pass a plain v < 1.0 test.
    if (!(v >= 1.0)) throw GeometryError(GeometryError::Kind::InvalidOperation, name);
}
void RequireSemiaxis(double v, const char* name) {
    if (!(v > 0.0)) throw GeometryError(GeometryError::Kind::InvalidOperation, name);
}
}  // namespace

CompoundSuperellipse CompoundSuperellipse::Builder::Build() const {
    RequirePower(TopRightPower, "TopRightPower");
    RequirePower(TopLeftPower, "TopLeftPower");
    RequirePower(BottomLeftPower, "BottomLeftPower");
    RequirePower(BottomRightPower, "BottomRightPower");
    RequireSemiaxis(RightSemiaxis, "RightSemiaxis");
    RequireSemiaxis(TopSemiaxis, "TopSemiaxis");
    RequireSemiaxis(LeftSemiaxis, "LeftSemiaxis");
    RequireSemiaxis(BottomSemiaxis, "BottomSemiaxis");
    const float r = static_cast<float>(RightSemiaxis);
    const float t = static_cast<float>(TopSemiaxis);
    const float l = static_cast<float>(LeftSemiaxis);
    const float b = static_cast<float>(BottomSemiaxis);
    // The order must match the Quadrant values 0 to 3, because GetQuadrantShape uses the enum as
    // an index.
    std::vector<Superellipse> items{
        Superellipse(TopRightPower, RightSemiaxis, TopSemiaxis),
        Superellipse(TopLeftPower, LeftSemiaxis, TopSemiaxis),
        Superellipse(BottomLeftPower, LeftSemiaxis, BottomSemiaxis),
        Superellipse(BottomRightPower, RightSemiaxis, BottomSemiaxis),
    };
    std::vector<Segment> bounds{
        {{r, -b}, {r, t}},
        {{r, t}, {-l, t}},
        {{-l, t}, {-l, -b}},
        {{-l, -b}, {r, -b}},
    };
    return CompoundSuperellipse(std::move(items), std::move(bounds));
}

CompoundSuperellipse::CompoundSuperellipse(std::optional<std::vector<Superellipse>> items,
                                           std::optional<std::vector<Segment>> bounds) {
    if (!items) throw GeometryError(GeometryError::Kind::ArgumentNull, "items");
    if (!bounds) throw GeometryError(GeometryError::Kind::ArgumentNull, "bounds");
    // Four is the minimum because quadrant indices reach 3; further items are accepted but never
    // selected.
    if (items->size() < 4) throw GeometryError(GeometryError::Kind::Argument, "items", "Length");
    items_ = std::move(*items);
    bounds_ = std::move(*bounds);
}

// Each half-axis belongs to one quadrant: (1, 0) is TopRight, (0, 1) TopLeft, (-1, 0) BottomLeft
// and (0, -1) BottomRight. The origin matches none of the tests and falls through to TopRight.
Quadrant CompoundSuperellipse::GetQuadrant(double x, double y) {
    if (y >= 0.0 && x > 0.0) return Quadrant::TopRight;
    if (x <= 0.0 && y > 0.0) return Quadrant::TopLeft;
    if (y <= 0.0 && x < 0.0) return Quadrant::BottomLeft;
    if (y < 0.0 && x >= 0.0) return Quadrant::BottomRight;
    return Quadrant::TopRight;
}

const Superellipse& CompoundSuperellipse::GetQuadrantShape(double x, double y) const {
    return items_[static_cast<size_t>(GetQuadrant(x, y))];
}

bool CompoundSuperellipse::Contains(double x, double y) const { return GetQuadrantShape(x, y).Contains(x, y); }

bool CompoundSuperellipse::TryRaycastBounds(glm::vec2 origin, glm::vec2 direction, glm::vec2& point) const {
    // The first segment hit in list order wins, not the nearest; from inside the rectangle a ray
    // leaves through one side, or through a corner shared by two.
    for (const auto& [a, b] : bounds_) {
        if (RaycastHelpers::TryRaycastSegment(origin, direction, a, b, point)) return true;
    }
    point = glm::vec2(0.0f);
    return false;
}

bool CompoundSuperellipse::TryRaycast(glm::vec2 origin, glm::vec2 direction, int32_t steps, glm::vec2& point) const {
    point = glm::vec2(0.0f);
    glm::vec2 edge;
    // The origin must lie inside the outline, since the bisection needs a starting point known to
    // be within the curve.
    if (!TryRaycastBounds(origin, direction, edge) || !Contains(origin.x, origin.y)) {
        point = glm::vec2(0.0f);
        return false;
    }
    glm::vec2 outer = edge;
    glm::vec2 inner = origin;
    // One quadrant's shape throughout: the one where the ray meets the rectangle.
    const Superellipse& shape = GetQuadrantShape(edge.x, edge.y);
    // Each step halves the gap between inner, kept inside the curve, and outer. For a unit circle
    // with a ray from the centre to (1, 0), five steps move inner to 0.96875, and the final
    // midpoint gives 0.984375.
    for (int32_t i = 0; i < steps; ++i) {
        const glm::vec2 mid = inner + 0.5f * (outer - inner);
        if (shape.ComputeLengthRaised(mid.x, mid.y) <= 1.0) {
            inner = mid;
        } else {
            outer = mid;
        }
    }
    point = inner + 0.5f * (outer - inner);
    return true;
}

}  // namespace Geometry
