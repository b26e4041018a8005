#include "platform/physics/TreeBox.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include "platform/physics/TreeWalk.h"

namespace Engine {

namespace {

void WalkTree(const btDbvtNode* root, const btVector3& lo, const btVector3& hi,
              btBroadphaseAabbCallback& callback, std::vector<const btDbvtNode*>& stack) {
    TreeWalk::Run(
        root, stack,
        [&](const btDbvtNode& node) {
            const btVector3& mi = node.volume.Mins();
            const btVector3& mx = node.volume.Maxs();
            // The library's overlap test, comparison for comparison (a NaN bound meets nothing).
            return mi.x() <= hi.x() && mx.x() >= lo.x() && mi.y() <= hi.y() && mx.y() >= lo.y() && mi.z() <= hi.z() &&
                   mx.z() >= lo.z();
        },
        [&](const btDbvtNode& node) { callback.process(static_cast<const btBroadphaseProxy*>(node.data)); });
}

}  // namespace

void TreeBox::Walk(const btDbvtBroadphase& broadphase, const btVector3& lo, const btVector3& hi,
                   btBroadphaseAabbCallback& callback, std::vector<const btDbvtNode*>& stack) {
    WalkTree(broadphase.m_sets[0].m_root, lo, hi, callback, stack);
    WalkTree(broadphase.m_sets[1].m_root, lo, hi, callback, stack);
}

}  // namespace Engine
