#include "platform/physics/TreeRay.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <LinearMath/btAabbUtil2.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <LinearMath/btTransformUtil.h>

#include "platform/physics/TreeWalk.h"

namespace Engine {

namespace {

// The ray's box, widened well beyond the rounding of the slab test (which measures in units of the
// ray's length from `from`) and of the hits found in leaves: a box off it by more cannot pass that
// test, nor hold a hit on the ray. A sweep's box is widened also by the box that moves along the ray
// (`Grows`): a leaf's box off it by more than the slack cannot pass the library's test (the leaf's
// box widened by the moving one), nor hold a hit of the cast short of its end.
template <bool Grows>
struct WalkBox {
    WalkBox(const btVector3& from, const btVector3& to, btScalar length, const btVector3& grow0 = btVector3(0, 0, 0),
            const btVector3& grow1 = btVector3(0, 0, 0))
        : from(from), to(to), grow0(grow0), grow1(grow1) {
        // The largest of the seven taken in turn (so a NaN among them counts as before).
        btScalar reach = length;
        for (int i = 0; i < 3; ++i) reach = std::max(std::max(reach, std::fabs(from[i])), std::fabs(to[i]));
        slack = Slack(reach);
        Span(to);
    }
    // A box with the slack for the given reach, widened by nothing else.
    static WalkBox Reaching(const btVector3& from, const btVector3& to, btScalar reach) {
        WalkBox box(from, to);
        box.slack = Slack(reach);
        box.Span(to);
        return box;
    }
    static btScalar Slack(btScalar reach) { return btScalar(0.01) + reach * btScalar(1e-5); }
    // The box from `from` to `end`, widened.
    void Span(const btVector3& end) {
        lo = from;
        hi = from;
        lo.setMin(end);
        hi.setMax(end);
        if constexpr (Grows) {
            lo += grow0 - btVector3(slack, slack, slack);
            hi += grow1 + btVector3(slack, slack, slack);
        } else {
            lo -= btVector3(slack, slack, slack);
            hi += btVector3(slack, slack, slack);
        }
    }
    // Shortened to the nearest hit so far, once it is nearer than before.
    void Narrow(btScalar fraction) {
        if (!(fraction < reached)) return;
        reached = fraction;
        Span(from + (to - from) * fraction);
    }
    btVector3 from, to, grow0, grow1, lo, hi;
    btScalar slack = 0;
    btScalar reached = 1;

private:
    WalkBox(const btVector3& from, const btVector3& to) : from(from), to(to), grow0(0, 0, 0), grow1(0, 0, 0) {}
};
using RayBox = WalkBox<false>;
using SweptBox = WalkBox<true>;

template <class Box>
bool Meets(const btDbvtNode& node, const Box& box) {
    const btVector3& mi = node.volume.Mins();
    const btVector3& mx = node.volume.Maxs();
    const btVector3& lo = box.lo;
    const btVector3& hi = box.hi;
    // Height last: rays mostly run level, at the height of what they pass.
    return !(mi.x() > hi.x() || mx.x() < lo.x() || mi.z() > hi.z() || mx.z() < lo.z() || mi.y() > hi.y() ||
             mx.y() < lo.y());
}

// The library's test of a leaf, with the box it widens by nothing for a ray.
bool Crosses(const btDbvtNode& node, const RayBox& box, const btBroadphaseRayCallback& callback) {
    btVector3 bounds[2] = {node.volume.Mins(), node.volume.Maxs()};
    btScalar tmin = 1;
    return btRayAabb2(box.from, callback.m_rayDirectionInverse, callback.m_signs, bounds, tmin, 0,
                      callback.m_lambda_max);
}

bool Crosses(const btDbvtNode& node, const SweptBox& box, const btBroadphaseRayCallback& callback) {
    btVector3 bounds[2] = {node.volume.Mins() - box.grow1, node.volume.Maxs() - box.grow0};
    btScalar tmin = 1;
    return btRayAabb2(box.from, callback.m_rayDirectionInverse, callback.m_signs, bounds, tmin, 0,
                      callback.m_lambda_max);
}

template <class Box>
void WalkTree(const btDbvtNode* root, Box& box, const btScalar* nearest, btBroadphaseRayCallback& callback,
              std::vector<const btDbvtNode*>& stack) {
    TreeWalk::Run(
        root, stack, [&](const btDbvtNode& node) { return Meets(node, box); },
        [&](const btDbvtNode& node) {
            if (!Crosses(node, box, callback)) return;
            callback.process(static_cast<const btBroadphaseProxy*>(node.data));
            if (nearest) box.Narrow(*nearest);
        });
}

btVector3 Direction(const btVector3& from, const btVector3& to) { return (to - from).normalized(); }

}  // namespace

void TreeRay::Aim(btBroadphaseRayCallback& callback, const btVector3& from, const btVector3& to) {
    const btVector3 dir = Direction(from, to);
    const auto inverse = [](btScalar d) { return d == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / d; };
    callback.m_rayDirectionInverse.setValue(inverse(dir.x()), inverse(dir.y()), inverse(dir.z()));
    for (int i = 0; i < 3; ++i) callback.m_signs[i] = callback.m_rayDirectionInverse[i] < 0;
    callback.m_lambda_max = dir.dot(to - from);
}

void TreeRay::Walk(const btDbvtBroadphase& broadphase, const btVector3& from, const btVector3& to,
                   btBroadphaseRayCallback& callback, std::vector<const btDbvtNode*>& stack, const btScalar* nearest) {
    // Most worlds keep every body in the first of the two trees: the other is passed by unwalked.
    const btDbvtNode* roots[2] = {broadphase.m_sets[0].m_root, broadphase.m_sets[1].m_root};
    if (!roots[0] && !roots[1]) return;
    RayBox box(from, to, callback.m_lambda_max);
    for (const btDbvtNode* root : roots) {
        if (root) WalkTree(root, box, nearest, callback, stack);
    }
}

namespace {
// The library's sweep callback: each leaf met is cast against, until a hit at the very start.
struct SweepLeaves : btBroadphaseRayCallback {
    SweepLeaves(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                btCollisionWorld::ConvexResultCallback& result)
        : shape(shape), from(from), to(to), result(result) {}
    bool process(const btBroadphaseProxy* proxy) override {
        if (result.m_closestHitFraction == btScalar(0)) return false;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (result.needsCollision(object->getBroadphaseHandle())) {
            btCollisionWorld::objectQuerySingle(&shape, from, to, object, object->getCollisionShape(),
                                                object->getWorldTransform(), result, 0);
        }
        return true;
    }
    const btConvexShape& shape;
    const btTransform& from;
    const btTransform& to;
    btCollisionWorld::ConvexResultCallback& result;
};
}  // namespace

void TreeRay::SweepNearest(const btDbvtBroadphase& broadphase, const btConvexShape& shape, const btTransform& from,
                           const btTransform& to, btCollisionWorld::ConvexResultCallback& result,
                           std::vector<const btDbvtNode*>& stack) {
    // The swept box, as the library's sweep measures it.
    btVector3 boxMin, boxMax;
    {
        btVector3 linVel, angVel;
        btTransformUtil::calculateVelocity(from, to, 1.0f, linVel, angVel);
        btTransform r;
        r.setIdentity();
        r.setRotation(from.getRotation());
        shape.calculateTemporalAabb(r, btVector3(0, 0, 0), angVel, 1.0f, boxMin, boxMax);
    }
    SweepLeaves leaves(shape, from, to, result);
    Aim(leaves, from.getOrigin(), to.getOrigin());
    const btDbvtNode* roots[2] = {broadphase.m_sets[0].m_root, broadphase.m_sets[1].m_root};
    if (!roots[0] && !roots[1]) return;
    SweptBox box(from.getOrigin(), to.getOrigin(), leaves.m_lambda_max, boxMin, boxMax);
    for (const btDbvtNode* root : roots) {
        if (root) WalkTree(root, box, &result.m_closestHitFraction, leaves, stack);
    }
}

void TreeRay::Scan(const std::vector<const btDbvtProxy*>& proxies, const btVector3& from, const btVector3& to,
                   btBroadphaseRayCallback& callback) {
    if (proxies.empty()) return;
    const RayBox box(from, to, callback.m_lambda_max);
    // A leaf's box lies within its parents': one that meets the ray's box had every parent meet it.
    for (const btDbvtProxy* proxy : proxies) {
        const btDbvtNode& leaf = *proxy->leaf;
        if (Meets(leaf, box) && Crosses(leaf, box, callback)) callback.process(proxy);
    }
}

bool TreeRay::AnyMeets(const std::vector<const btDbvtProxy*>& proxies, const btVector3& from, const btVector3& to) {
    if (proxies.empty()) return false;
    // A box holding the scan's: the scan's slack grows with the largest of the ray's length (as its
    // aim measures it, never below zero) and the coordinates' sizes, and a rounded sum of terms that
    // are not below zero is no less than any of them. A NaN among them makes the box meet every leaf.
    const btScalar length = Direction(from, to).dot(to - from);
    const btScalar reach = length + (std::fabs(from.x()) + std::fabs(from.y()) + std::fabs(from.z())) +
                           (std::fabs(to.x()) + std::fabs(to.y()) + std::fabs(to.z()));
    const RayBox box = RayBox::Reaching(from, to, reach);
    for (const btDbvtProxy* proxy : proxies) {
        if (Meets(*proxy->leaf, box)) return true;
    }
    return false;
}

}  // namespace Engine
