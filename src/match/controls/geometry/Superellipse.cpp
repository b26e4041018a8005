/*
 * Evaluates a superellipse centred on the origin; the constructor admits only positive n, a and b,
 * so no division below meets zero.
 */
#include "match/controls/geometry/Superellipse.h"

#include <cmath>

#include "match/controls/geometry/GeometryError.h"

namespace Geometry {

Superellipse::Superellipse(double n, double a, double b) : n_(n), a_(a), b_(b) {
    // Written as !(v > 0) so that NaN is refused too.
    if (!(n > 0.0)) throw GeometryError(GeometryError::Kind::ArgumentOutOfRange, "n");
    if (!(a > 0.0)) throw GeometryError(GeometryError::Kind::ArgumentOutOfRange, "a");
    if (!(b > 0.0)) throw GeometryError(GeometryError::Kind::ArgumentOutOfRange, "b");
}

// abs keeps pow real for negative coordinates. With n = 2, a = 2, b = 1, (1, 0) gives 0.25.
double Superellipse::ComputeLengthRaised(double x, double y) const {
    return std::pow(std::abs(x / a_), n_) + std::pow(std::abs(y / b_), n_);
}

}  // namespace Geometry
