#pragma once
#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <LinearMath/btVector3.h>

struct btDbvtBroadphase;
struct btBroadphaseRayCallback;
struct btDbvtNode;
struct btDbvtProxy;

namespace Engine {

// The library's ray walk over its bounding volume tree, handing the callback the same leaves in the
// same order. A subtree whose box lies clearly off the ray's own box is passed by with six
// comparisons, and the library's slab test runs on leaves only: a leaf's box lies within its
// parents', so a leaf that passes it would have had every parent pass too. A walk for the nearest hit
// (which takes a hit only when nearer than the nearest so far) also passes by the subtrees off the
// part of the ray short of that hit: no hit nearer than it lies there.
class TreeRay {
public:
    // Sets the callback's ray from `from` to `to` as the library's own ray test does.
    static void Aim(btBroadphaseRayCallback& callback, const btVector3& from, const btVector3& to);
    // `nearest`, when given, is the callback's nearest hit so far, as a fraction of the ray.
    static void Walk(const btDbvtBroadphase& broadphase, const btVector3& from, const btVector3& to,
                     btBroadphaseRayCallback& callback, std::vector<const btDbvtNode*>& stack,
                     const btScalar* nearest = nullptr);
    // The library's sweep of a convex shape from one pose to another (its `convexSweepTest`), for a
    // callback that takes a hit only when nearer than its nearest so far: the same casts in the same
    // order, less those against leaves the swept box does not reach short of the nearest hit. A cast
    // stops within a thousandth of a unit of contact, well inside the slack the swept box is widened by.
    static void SweepNearest(const btDbvtBroadphase& broadphase, const btConvexShape& shape,
                             const btTransform& from, const btTransform& to,
                             btCollisionWorld::ConvexResultCallback& result, std::vector<const btDbvtNode*>& stack);
    // The leaves of the given proxies that the walk would hand over, tested one after another in
    // the proxies' order instead of the tree's: for a tree of few leaves, and for callers that do
    // not depend on the order.
    static void Scan(const std::vector<const btDbvtProxy*>& proxies, const btVector3& from, const btVector3& to,
                     btBroadphaseRayCallback& callback);
    // False when the scan would hand over no leaf, told by the ray's box alone: a ray that meets no
    // leaf's box (most of a bullet's steps) needs no callback set up.
    static bool AnyMeets(const std::vector<const btDbvtProxy*>& proxies, const btVector3& from, const btVector3& to);
};

}  // namespace Engine
