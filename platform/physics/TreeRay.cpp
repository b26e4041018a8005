#include "platform/physics/TreeRay.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <LinearMath/btAabbUtil2.h>

#include "platform/physics/TreeWalk.h"

namespace Engine {

namespace {

void WalkTree(const btDbvtNode* root, const btVector3& from, const btVector3& lo, const btVector3& hi,
              btBroadphaseRayCallback& callback, std::vector<const btDbvtNode*>& stack) {
    btVector3 bounds[2];
    TreeWalk::Run(
        root, stack,
        [&](const btDbvtNode& node) {
            const btVector3& mi = node.volume.Mins();
            const btVector3& mx = node.volume.Maxs();
            return !(mi.x() > hi.x() || mi.y() > hi.y() || mi.z() > hi.z() || mx.x() < lo.x() || mx.y() < lo.y() ||
                     mx.z() < lo.z());
        },
        [&](const btDbvtNode& node) {
            // The library's test of a node, with the box it widens by nothing for a ray.
            bounds[0] = node.volume.Mins();
            bounds[1] = node.volume.Maxs();
            btScalar tmin = 1;
            if (btRayAabb2(from, callback.m_rayDirectionInverse, callback.m_signs, bounds, tmin, 0,
                           callback.m_lambda_max))
                callback.process(static_cast<const btBroadphaseProxy*>(node.data));
        });
}

}  // namespace

void TreeRay::Aim(btBroadphaseRayCallback& callback, const btVector3& from, const btVector3& to) {
    const btVector3 dir = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
        callback.m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
        callback.m_signs[i] = callback.m_rayDirectionInverse[i] < 0;
    }
    callback.m_lambda_max = dir.dot(to - from);
}

void TreeRay::Walk(const btDbvtBroadphase& broadphase, const btVector3& from, const btVector3& to,
                   btBroadphaseRayCallback& callback, std::vector<const btDbvtNode*>& stack) {
    // The ray's box, widened well beyond the rounding of the slab test (which measures in units of
    // the ray's length from `from`): a box off it by more cannot pass that test.
    btScalar reach = callback.m_lambda_max;
    for (int i = 0; i < 3; ++i) reach = std::max({reach, std::fabs(from[i]), std::fabs(to[i])});
    const btScalar slack = btScalar(0.01) + reach * btScalar(1e-5);
    btVector3 lo = from, hi = from;
    lo.setMin(to);
    hi.setMax(to);
    lo -= btVector3(slack, slack, slack);
    hi += btVector3(slack, slack, slack);
    WalkTree(broadphase.m_sets[0].m_root, from, lo, hi, callback, stack);
    WalkTree(broadphase.m_sets[1].m_root, from, lo, hi, callback, stack);
}

}  // namespace Engine
