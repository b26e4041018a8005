#include "platform/physics/PrimitiveOverlap.h"

#include <algorithm>
#include <array>

#include "platform/physics/RoundedShape.h"

namespace Engine {

namespace {

// The core of a point or segment shape in world space, as its two ends (equal for a point).
void Ends(const RoundedShape& s, const btTransform& pose, btVector3& p, btVector3& q) {
    btVector3 half(0, 0, 0);
    if (s.core == RoundedShape::Core::Segment) half[s.axis] = s.half[s.axis];
    p = pose * half;
    q = pose * -half;
}

// Squared distance between segments p1q1 and p2q2 (Ericson, Real-Time Collision Detection 5.1.9).
btScalar SegmentSegment2(const btVector3& p1, const btVector3& q1, const btVector3& p2, const btVector3& q2) {
    const btVector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const btScalar a = d1.length2(), e = d2.length2(), f = d2.dot(r);
    btScalar s = 0, t = 0;
    if (a <= SIMD_EPSILON && e <= SIMD_EPSILON) return r.length2();
    if (a <= SIMD_EPSILON) {
        t = std::clamp(f / e, btScalar(0), btScalar(1));
    } else {
        const btScalar c = d1.dot(r);
        if (e <= SIMD_EPSILON) {
            s = std::clamp(-c / a, btScalar(0), btScalar(1));
        } else {
            const btScalar b = d1.dot(d2), denom = a * e - b * b;
            s = denom != 0 ? std::clamp((b * f - c * e) / denom, btScalar(0), btScalar(1)) : 0;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, btScalar(0), btScalar(1));
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, btScalar(0), btScalar(1));
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).length2();
}

// Squared distance from segment p + t d (t in [0, 1]) to the box of half extents h at the origin.
// It is convex and quadratic between the points where a coordinate crosses a face plane, so the
// least of each piece's minimum is exact.
btScalar SegmentBox2(const btVector3& p, const btVector3& d, const btVector3& h) {
    std::array<btScalar, 8> cuts{};
    size_t n = 0;
    cuts[n++] = 0;
    for (int i = 0; i < 3; ++i) {
        if (d[i] == 0) continue;
        for (const btScalar plane : {-h[i], h[i]}) {
            const btScalar t = (plane - p[i]) / d[i];
            if (t > 0 && t < 1) cuts[n++] = t;
        }
    }
    cuts[n++] = 1;
    std::sort(cuts.begin(), cuts.begin() + static_cast<std::ptrdiff_t>(n));
    const auto at = [&](btScalar t) {
        btScalar sum = 0;
        for (int i = 0; i < 3; ++i) {
            const btScalar x = p[i] + d[i] * t;
            const btScalar out = x > h[i] ? x - h[i] : (x < -h[i] ? x + h[i] : 0);
            sum += out * out;
        }
        return sum;
    };
    btScalar best = std::min(at(0), at(1));
    for (size_t k = 0; k + 1 < n; ++k) {
        const btScalar lo = cuts[k], hi = cuts[k + 1];
        if (!(hi > lo)) continue;
        const btScalar mid = (lo + hi) / 2;
        // On this piece each coordinate stays on one side of its slab: minimise the sum of the
        // squares of those outside it.
        btScalar num = 0, den = 0;
        for (int i = 0; i < 3; ++i) {
            const btScalar x = p[i] + d[i] * mid;
            if (x > h[i]) {
                num += d[i] * (p[i] - h[i]);
                den += d[i] * d[i];
            } else if (x < -h[i]) {
                num += d[i] * (p[i] + h[i]);
                den += d[i] * d[i];
            }
        }
        if (den > 0) best = std::min(best, at(std::clamp(-num / den, lo, hi)));
    }
    return best;
}

}  // namespace

PrimitiveOverlap::Answer PrimitiveOverlap::Test(const btCollisionShape& a, const btTransform& poseA,
                                                const btCollisionShape& b, const btTransform& poseB) {
    RoundedShape sa, sb;
    if (!RoundedShape::Describe(a, sa) || !RoundedShape::Describe(b, sb)) return Answer::Library;
    const bool boxA = sa.core == RoundedShape::Core::Box, boxB = sb.core == RoundedShape::Core::Box;
    if (boxA && boxB) return Answer::Library;
    const btScalar reach = sa.margin + sb.margin;
    btScalar d2 = 0;
    if (!boxA && !boxB) {
        btVector3 p1, q1, p2, q2;
        Ends(sa, poseA, p1, q1);
        Ends(sb, poseB, p2, q2);
        d2 = SegmentSegment2(p1, q1, p2, q2);
    } else {
        const RoundedShape& box = boxA ? sa : sb;
        const RoundedShape& other = boxA ? sb : sa;
        const btTransform& boxPose = boxA ? poseA : poseB;
        btVector3 p, q;
        Ends(other, boxA ? poseB : poseA, p, q);
        const btVector3 lp = boxPose.invXform(p), lq = boxPose.invXform(q);
        d2 = SegmentBox2(lp, lq - lp, box.half);
    }
    return d2 <= reach * reach ? Answer::Touching : Answer::Apart;
}

}  // namespace Engine
