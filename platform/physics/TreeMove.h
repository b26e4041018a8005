#pragma once

class btCollisionWorld;
class btCollisionObject;
class btCapsuleShape;
class btMatrix3x3;
class btVector3;
struct btDbvtBroadphase;

namespace Engine {

// The library's update of a moved object's box in its broadphase (`updateSingleAabb`), leaving the
// tree, the proxy, its stage list and the counters as the library does. A box that still lies within
// the leaf's widened one leaves the tree as it is: that is told here, without the library's calls,
// and only a box that has left its leaf goes through the library's own update.
class TreeMove {
public:
    // `lo` and `hi` are the box the object's shape gives at its pose (its `getAabb`).
    static void Update(btCollisionWorld& world, btDbvtBroadphase& broadphase, btCollisionObject& object,
                       const btVector3& lo, const btVector3& hi);
    // The half size of the capsule's box under the basis, as its `getAabb` works it out: the box at a
    // pose with that basis is the origin less and plus it.
    static btVector3 CapsuleExtent(const btCapsuleShape& capsule, const btMatrix3x3& basis);
};

}  // namespace Engine
