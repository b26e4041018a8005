/*
 * Checks a shape built from four superellipse quarters, each with its own power and semi-axes,
 * along with the ray tests made against it. The first tests fix which quarter a point belongs to
 * and whether the shape contains it. The next ones check how the builder and the constructors
 * report bad input through the kind and name of a GeometryError, captured by a shared helper. The
 * last ones cast rays: the ray is first met with the bounding segments, then the stretch from
 * origin to hit is bisected toward the curved border, so both the bounds and the quarter shapes
 * matter to the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "match/controls/geometry/CompoundSuperellipse.h"
#include "match/controls/geometry/GeometryError.h"
#include "match/controls/geometry/RaycastHelpers.h"

using namespace Geometry;

namespace {

// Runs the callable and hands back a copy of the GeometryError it throws, so a test can check
// several properties of one error. Any other exception type passes through to the test framework.
template <class F>
GeometryError Caught(F&& f) {
    try {
        f();
    } catch (const GeometryError& e) {
        return e;
    }
    // ADD_FAILURE records the failure without leaving the function, so a value must still be
    // returned. The name "none" matches no name expected below.
    ADD_FAILURE() << "no GeometryError";
    return GeometryError(GeometryError::Kind::Argument, "none");
}

}  // namespace

TEST(CompoundSuperellipseTest, QuadrantsIncludingTheAxesAndTheOrigin) {
    // A point on a half-axis belongs to the quadrant counter-clockwise from it: (2, 0) is top
    // right, (0, 2) top left. The origin counts as top right.
    struct Case {
        double x, y;
        Quadrant q;
    } cases[] = {
        {1, 1, Quadrant::TopRight},    {-1, 1, Quadrant::TopLeft},     {-1, -1, Quadrant::BottomLeft},
        {1, -1, Quadrant::BottomRight}, {2, 0, Quadrant::TopRight},    {0, 2, Quadrant::TopLeft},
        {-2, 0, Quadrant::BottomLeft}, {0, -2, Quadrant::BottomRight}, {0, 0, Quadrant::TopRight},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompoundSuperellipse::GetQuadrant(c.x, c.y), c.q) << c.x << "," << c.y;
    }
}

TEST(CompoundSuperellipseTest, EachQuadrantUsesItsOwnPowerAndSemiaxes) {
    CompoundSuperellipse::Builder b;
    b.RightSemiaxis = 4;
    b.LeftSemiaxis = 2;
    b.TopSemiaxis = 3;
    b.BottomSemiaxis = 1;
    b.TopRightPower = 4;
    const CompoundSuperellipse s = b.Build();
    // For the last pair, at 0.8 of both semi-axes, power 4 sums to 2 * 0.8^4 = 0.82, inside, while
    // power 2 sums to 2 * 0.8^2 = 1.28, outside.
    struct Case {
        double x, y;
        bool inside;
    } cases[] = {
        {0.7, 0.7, true},  // unit circle would agree
        {3.9, 0.0, true},   {4.1, 0.0, false},  // right semi-axis 4
        {-1.9, 0.0, true},  {-2.1, 0.0, false}, // left 2
        {0.0, 2.9, true},   {0.0, 3.1, false},  // top 3
        {0.0, -0.9, true},  {0.0, -1.1, false}, // bottom 1
        // Power 4 top right is squarer than the power-2 top left at the same relative place.
        {4 * 0.8, 3 * 0.8, true}, {-2 * 0.8, 3 * 0.8, false},
    };
    for (const auto& c : cases) EXPECT_EQ(s.Contains(c.x, c.y), c.inside) << c.x << "," << c.y;
    EXPECT_DOUBLE_EQ(s.GetQuadrantShape(-1, -1).A(), 2);
    EXPECT_DOUBLE_EQ(s.GetQuadrantShape(-1, -1).B(), 1);
    // The rectangle spans x from -2 to 4 and y from -1 to 3. Segment 0 is its right edge, running
    // upward, and segment 3 its bottom edge, running left to right.
    ASSERT_EQ(s.bounds().size(), 4u);
    EXPECT_EQ(s.bounds()[0].first, glm::vec2(4, -1));
    EXPECT_EQ(s.bounds()[0].second, glm::vec2(4, 3));
    EXPECT_EQ(s.bounds()[3].first, glm::vec2(-2, -1));
    EXPECT_EQ(s.bounds()[3].second, glm::vec2(4, -1));
}

TEST(CompoundSuperellipseTest, DefaultBuilderIsTheUnitCircle) {
    const CompoundSuperellipse s = CompoundSuperellipse::Builder{}.Build();
    EXPECT_TRUE(s.Contains(0.7, 0.7));
    // 2 * 0.71^2 = 1.0082 is just past the border, while 2 * 0.7^2 = 0.98 is just within it.
    EXPECT_FALSE(s.Contains(0.71, 0.71));
    EXPECT_TRUE(s.Contains(1.0, 0.0));  // the border belongs to the shape
}

TEST(CompoundSuperellipseTest, BuilderNamesTheFirstBadProperty) {
    // Each case spoils one property through a member pointer and leaves the others at their valid
    // defaults, so the reported name can come from that property alone. NaN must be refused too,
    // although it compares false with every bound.
    struct Case {
        double CompoundSuperellipse::Builder::* field;
        double value;
        const char* name;
    } cases[] = {
        {&CompoundSuperellipse::Builder::TopRightPower, 0.5, "TopRightPower"},
        {&CompoundSuperellipse::Builder::TopLeftPower, 0.99, "TopLeftPower"},
        {&CompoundSuperellipse::Builder::BottomLeftPower, -1, "BottomLeftPower"},
        {&CompoundSuperellipse::Builder::BottomRightPower, std::nan(""), "BottomRightPower"},
        {&CompoundSuperellipse::Builder::RightSemiaxis, 0, "RightSemiaxis"},
        {&CompoundSuperellipse::Builder::TopSemiaxis, -2, "TopSemiaxis"},
        {&CompoundSuperellipse::Builder::LeftSemiaxis, 0, "LeftSemiaxis"},
        {&CompoundSuperellipse::Builder::BottomSemiaxis, 0, "BottomSemiaxis"},
    };
    for (const auto& c : cases) {
        CompoundSuperellipse::Builder b;
        b.*c.field = c.value;
        const GeometryError e = Caught([&] { b.Build(); });
        EXPECT_EQ(e.kind(), GeometryError::Kind::InvalidOperation);
        EXPECT_STREQ(e.what(), c.name);
    }
    // Two faults: the power is checked before the semi-axis.
    CompoundSuperellipse::Builder b;
    b.BottomRightPower = 0.5;
    b.RightSemiaxis = 0;
    EXPECT_STREQ(Caught([&] { b.Build(); }).what(), "BottomRightPower");
    // Exactly 1 is a valid power.
    b.BottomRightPower = 1;
    b.RightSemiaxis = 1;
    EXPECT_NO_THROW(b.Build());
}

TEST(CompoundSuperellipseTest, ConstructionErrorsNameTheArgument) {
    const Superellipse one(2, 1, 1);
    const std::vector<Superellipse> four(4, one);
    EXPECT_EQ(Caught([] { Superellipse(0, 1, 1); }).name(), "n");
    EXPECT_EQ(Caught([] { Superellipse(2, -1, 1); }).name(), "a");
    EXPECT_EQ(Caught([] { Superellipse(2, 1, 0); }).name(), "b");
    EXPECT_EQ(Caught([] { Superellipse(2, 1, 0); }).kind(), GeometryError::Kind::ArgumentOutOfRange);

    // A missing list and an empty one are different: nullopt gives ArgumentNull, while an empty
    // bounds list is accepted at the end of this test.
    const GeometryError noItems = Caught([] { CompoundSuperellipse(std::nullopt, std::vector<Segment>{}); });
    EXPECT_EQ(noItems.kind(), GeometryError::Kind::ArgumentNull);
    EXPECT_EQ(noItems.name(), "items");
    const GeometryError noBounds = Caught([&] { CompoundSuperellipse(four, std::nullopt); });
    EXPECT_EQ(noBounds.kind(), GeometryError::Kind::ArgumentNull);
    EXPECT_EQ(noBounds.name(), "bounds");
    const GeometryError three = Caught([&] { CompoundSuperellipse(std::vector<Superellipse>(3, one), std::vector<Segment>{}); });
    EXPECT_EQ(three.kind(), GeometryError::Kind::Argument);
    EXPECT_EQ(three.name(), "items");
    EXPECT_EQ(three.detail(), "Length");
    EXPECT_NO_THROW(CompoundSuperellipse(four, std::vector<Segment>{}));
}

TEST(CompoundSuperellipseTest, RaycastBisectsTowardTheBorder) {
    const CompoundSuperellipse circle = CompoundSuperellipse::Builder{}.Build();
    glm::vec2 p{9.0f};
    ASSERT_TRUE(circle.TryRaycast({0, 0}, {1, 0}, p));
    // The hit on the rectangle is at x = 1 and every midpoint lies inside, so the result climbs
    // 0.5, 0.75, 0.875 and so on. 0.984375 is 1 - 1/64, the value after five halvings beyond the
    // first midpoint.
    EXPECT_FLOAT_EQ(p.x, 0.984375f);
    EXPECT_FLOAT_EQ(p.y, 0.0f);
    // More steps converge on the border; a diagonal reaches the unit circle.
    ASSERT_TRUE(circle.TryRaycast({0, 0}, {1, 1}, 20, p));
    EXPECT_NEAR(glm::length(p), 1.0f, 1e-4f);
    // Zero steps: halfway between the origin and the rectangle.
    ASSERT_TRUE(circle.TryRaycast({0, 0}, {0, -1}, 0, p));
    EXPECT_FLOAT_EQ(p.y, -0.5f);
}

TEST(CompoundSuperellipseTest, RaycastUsesTheQuadrantWhereTheRayMeetsTheRectangle) {
    CompoundSuperellipse::Builder b;
    b.RightSemiaxis = 4;  // wide to the right, narrow everywhere else
    const CompoundSuperellipse s = b.Build();
    glm::vec2 p;
    // From the left half toward the right edge: bisected against the right-hand (top-right) shape.
    ASSERT_TRUE(s.TryRaycast({-0.5f, 0.0f}, {1, 0}, 30, p));
    // The rectangle is hit at (4, 0), which is top right. Bisecting against a left-hand shape of
    // semi-axis 1 would end near 1 instead.
    EXPECT_NEAR(p.x, 4.0f, 1e-3f);
}

TEST(CompoundSuperellipseTest, RaycastFailsFromOutsideOrWithoutABoundHit) {
    const CompoundSuperellipse circle = CompoundSuperellipse::Builder{}.Build();
    glm::vec2 p{5.0f};
    // Outside the shape but inside the rectangle, pointing across the shape.
    EXPECT_FALSE(circle.TryRaycast({-0.9f, -0.9f}, {1, 1}, p));
    EXPECT_EQ(p, glm::vec2(0.0f));
    // Outside the rectangle, pointing away: no bound hit.
    p = glm::vec2(5.0f);
    EXPECT_FALSE(circle.TryRaycastBounds({3, 0}, {1, 0}, p));
    EXPECT_EQ(p, glm::vec2(0.0f));
    // Four valid shapes without bounds can be built, but a ray has no segment to meet, so even a
    // cast from the centre fails.
    const CompoundSuperellipse noBounds(std::vector<Superellipse>(4, Superellipse(2, 1, 1)), std::vector<Segment>{});
    EXPECT_FALSE(noBounds.TryRaycast({0, 0}, {1, 0}, p));
}

TEST(RaycastHelpersTest, SegmentHitsAndMisses) {
    struct Case {
        glm::vec2 o, d, a, b;
        bool hit;
        glm::vec2 at;
    } cases[] = {
        {{0, 0}, {1, 0}, {1, -1}, {1, 1}, true, {1, 0}},
        {{0, 0}, {2, 0}, {1, -1}, {1, 1}, true, {1, 0}},      // t in units of d
        {{0, 0}, {-1, 0}, {1, -1}, {1, 1}, false, {}},        // behind the ray
        {{0, 0}, {1, 0}, {1, 0.5f}, {1, 1}, false, {}},       // beyond the segment's end
        {{0, 0}, {1, 1}, {1, -1}, {1, 1}, true, {1, 1}},      // at an end
        {{0, 0}, {0, 1}, {1, -1}, {1, 1}, false, {}},         // parallel
        {{1, -2}, {0, 1}, {1, -1}, {1, 1}, false, {}},        // collinear
        {{0, 0}, {0, 0}, {1, -1}, {1, 1}, false, {}},         // no direction
    };
    for (const auto& c : cases) {
        glm::vec2 p{7.0f};
        EXPECT_EQ(RaycastHelpers::TryRaycastSegment(c.o, c.d, c.a, c.b, p), c.hit);
        if (c.hit) {
            EXPECT_FLOAT_EQ(p.x, c.at.x);
            EXPECT_FLOAT_EQ(p.y, c.at.y);
        } else {
            // Unlike the shape's own raycasts, a miss here leaves the output untouched.
            EXPECT_EQ(p, glm::vec2(7.0f));
        }
    }
}
