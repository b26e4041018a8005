#include "platform/physics/PrimitiveRay.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

namespace Engine {

namespace {

// The shape as a core (a point, a segment along one axis or a box) grown by a margin: how the
// library's distance queries see it.
struct Rounded {
    enum class Core { Point, Segment, Box } core = Core::Point;
    btVector3 half{0, 0, 0};
    int axis = 1;
    btScalar margin = 0;
};

bool Describe(const btCollisionShape& shape, Rounded& out) {
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            out.core = Rounded::Core::Point;
            out.margin = static_cast<const btSphereShape&>(shape).getMargin();
            return true;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            out.core = Rounded::Core::Segment;
            out.axis = capsule.getUpAxis();
            out.half.setZero();
            out.half[out.axis] = capsule.getHalfHeight();
            out.margin = capsule.getMargin();
            return true;
        }
        case BOX_SHAPE_PROXYTYPE: {
            const auto& box = static_cast<const btBoxShape&>(shape);
            out.core = Rounded::Core::Box;
            out.half = box.getHalfExtentsWithoutMargin();
            out.margin = box.getMargin();
            return true;
        }
        default: return false;
    }
}

// Signed distance from a local point to the rounded shape and the direction away from its core;
// false when the point lies on the core itself, where no direction exists (the library's query
// gives no answer there either).
bool DistanceTo(const Rounded& s, const btVector3& p, btScalar& distance, btVector3& away) {
    btVector3 q(0, 0, 0);
    switch (s.core) {
        case Rounded::Core::Point: break;
        case Rounded::Core::Segment: q[s.axis] = std::clamp(p[s.axis], -s.half[s.axis], s.half[s.axis]); break;
        case Rounded::Core::Box:
            for (int i = 0; i < 3; ++i) q[i] = std::clamp(p[i], -s.half[i], s.half[i]);
            break;
    }
    const btVector3 v = p - q;
    const btScalar len2 = v.length2();
    if (!(len2 > SIMD_EPSILON * SIMD_EPSILON)) return false;
    const btScalar len = btSqrt(len2);
    away = v / len;
    distance = len - s.margin;
    return true;
}

}  // namespace

PrimitiveRay::Answer PrimitiveRay::Cast(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                                        const btVector3& to, btScalar& fraction, btVector3& normal) {
    Rounded s;
    if (!Describe(shape, s)) return Answer::Library;
    constexpr btScalar kCloseEnough = btScalar(0.001);
    constexpr int kMaxSteps = 32;
    const btMatrix3x3& basis = pose.getBasis();
    const btVector3& origin = pose.getOrigin();
    const btVector3 r = to - from;
    // The distance at a point of the ray, with the direction in world space.
    btScalar dist = 0;
    btVector3 away;
    const auto at = [&](const btVector3& p) {
        btVector3 local;
        if (!DistanceTo(s, (p - origin) * basis, dist, local)) return false;
        away = basis * local;
        return true;
    };
    // Within a millimetre of the shape or inside it, the library's answer comes from where its
    // search breaks down near the core: not something to reproduce.
    if (!at(from) || !(dist > kCloseEnough)) return Answer::Library;
    btScalar lambda = 0, lastLambda = 0;
    int steps = 0;
    while (dist > kCloseEnough) {
        if (++steps > kMaxSteps) return Answer::Miss;
        lambda -= dist / r.dot(away);
        if (!(lambda >= 0 && lambda <= 1) || lambda <= lastLambda) return Answer::Miss;
        lastLambda = lambda;
        btVector3 p;
        p.setInterpolate3(from, to, lambda);
        if (!at(p)) return Answer::Miss;
        if (dist < 0) {
            // Stepped into the margin: a hit where it stepped.
            fraction = lambda;
            normal = away;
            return Answer::Hit;
        }
    }
    // Close to the surface but moving away from it (or out of it, from within the margin): no hit.
    if (away.dot(r) >= 0) return Answer::Miss;
    fraction = lambda;
    normal = away;
    return Answer::Hit;
}

}  // namespace Engine
