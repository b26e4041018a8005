#pragma once

namespace Geometry {

// |x / A|^N + |y / B|^N <= 1.
class Superellipse {
public:
    // Throws GeometryError (argument out of range, "n", "a" or "b") for a non-positive value.
    Superellipse(double n, double a, double b);

    double N() const { return n_; }
    double A() const { return a_; }
    double B() const { return b_; }

    double ComputeLengthRaised(double x, double y) const;
    bool Contains(double x, double y) const { return ComputeLengthRaised(x, y) <= 1.0; }

private:
    double n_;
    double a_;
    double b_;
};

}  // namespace Geometry
