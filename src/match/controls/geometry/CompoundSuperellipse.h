#pragma once
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>
#include <glm/vec2.hpp>

#include "match/controls/geometry/Superellipse.h"

namespace Geometry {

enum class Quadrant : int32_t { TopRight = 0, TopLeft = 1, BottomLeft = 2, BottomRight = 3 };

using Segment = std::pair<glm::vec2, glm::vec2>;

// Four quarter-superellipses joined at the axes, with the segments that bound them.
class CompoundSuperellipse {
public:
    class Builder {
    public:
        double TopRightPower = 2.0;
        double TopLeftPower = 2.0;
        double BottomLeftPower = 2.0;
        double BottomRightPower = 2.0;
        double RightSemiaxis = 1.0;
        double TopSemiaxis = 1.0;
        double LeftSemiaxis = 1.0;
        double BottomSemiaxis = 1.0;

        // Throws GeometryError (invalid operation naming the first bad property): a power below
        // 1 or a semi-axis not above 0.
        CompoundSuperellipse Build() const;
    };

    // A missing array is an argument-null error ("items", "bounds"); fewer than four items an
    // argument error ("Length" of "items").
    CompoundSuperellipse(std::optional<std::vector<Superellipse>> items, std::optional<std::vector<Segment>> bounds);

    static Quadrant GetQuadrant(double x, double y);
    const Superellipse& GetQuadrantShape(double x, double y) const;
    bool Contains(double x, double y) const;

    bool TryRaycastBounds(glm::vec2 origin, glm::vec2 direction, glm::vec2& point) const;
    bool TryRaycast(glm::vec2 origin, glm::vec2 direction, glm::vec2& point) const {
        return TryRaycast(origin, direction, 5, point);
    }
    bool TryRaycast(glm::vec2 origin, glm::vec2 direction, int32_t steps, glm::vec2& point) const;

    const std::vector<Superellipse>& items() const { return items_; }
    const std::vector<Segment>& bounds() const { return bounds_; }

private:
    std::vector<Superellipse> items_;
    std::vector<Segment> bounds_;
};

}  // namespace Geometry
