/*
 * Reduces Bullet's sphere, capsule and box shapes to a core plus a margin and measures distances
 * to the result. Describe fills in the core, NearestOnCore clamps a point onto it, and DistanceTo
 * subtracts the margin from the length between the two.
 */
#include "platform/physics/RoundedShape.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

namespace Engine {

// On false, `out` is left untouched. `axis` is written for capsules alone, so it means nothing for
// the other cores.
bool RoundedShape::Describe(const btCollisionShape& shape, RoundedShape& out) {
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
            out.core = Core::Point;
            out.half.setZero();
            out.margin = static_cast<const btSphereShape&>(shape).getMargin();
            return true;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            out.core = Core::Segment;
            out.axis = capsule.getUpAxis();
            out.half.setZero();
            out.half[out.axis] = capsule.getHalfHeight();
            out.margin = capsule.getMargin();
            return true;
        }
        case BOX_SHAPE_PROXYTYPE: {
            const auto& box = static_cast<const btBoxShape&>(shape);
            out.core = Core::Box;
            // The margin is left out of the core because DistanceTo takes it off later; including
            // it here would count it twice.
            out.half = box.getHalfExtentsWithoutMargin();
            out.margin = box.getMargin();
            return true;
        }
        default: return false;
    }
}

btVector3 RoundedShape::NearestOnCore(const btVector3& p) const {
    btVector3 q(0, 0, 0);
    switch (core) {
        case Core::Point: break;
        case Core::Segment: q[axis] = std::clamp(p[axis], -half[axis], half[axis]); break;
        case Core::Box:
            for (int i = 0; i < 3; ++i) q[i] = std::clamp(p[i], -half[i], half[i]);
            break;
    }
    return q;
}

bool RoundedShape::DistanceTo(const btVector3& p, btScalar& distance, btVector3& away) const {
    // With a half length of 1 on y and margin 0.5, the point (3, 5, 0) has nearest core point (0,
    // 1, 0), so v is (3, 4, 0), the length 5 and the distance 4.5. Within the margin the distance
    // is negative.
    const btVector3 v = p - NearestOnCore(p);
    const btScalar len2 = v.length2();
    // Written as a negated comparison so that a NaN length also returns false, with both outputs
    // unset.
    if (!(len2 > SIMD_EPSILON * SIMD_EPSILON)) return false;
    const btScalar len = btSqrt(len2);
    away = v / len;
    distance = len - margin;
    return true;
}

}  // namespace Engine
