#include "platform/physics/PrimitiveRay.h"

#include "platform/physics/RoundedShape.h"

namespace Engine {

PrimitiveRay::Answer PrimitiveRay::Cast(const btCollisionShape& shape, const btTransform& pose, const btVector3& from,
                                        const btVector3& to, btScalar& fraction, btVector3& normal) {
    RoundedShape s;
    if (!RoundedShape::Describe(shape, s)) return Answer::Library;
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
        if (!s.DistanceTo((p - origin) * basis, dist, local)) return false;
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
