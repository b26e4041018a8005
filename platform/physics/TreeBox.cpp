#include "platform/physics/TreeBox.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include "platform/physics/TreeWalk.h"

namespace Engine {

namespace {

// The library's overlap test, comparison for comparison (a NaN bound meets nothing).
bool Meets(const btDbvtNode& node, const btVector3& lo, const btVector3& hi) {
    const btVector3& mi = node.volume.Mins();
    const btVector3& mx = node.volume.Maxs();
    return mi.x() <= hi.x() && mx.x() >= lo.x() && mi.y() <= hi.y() && mx.y() >= lo.y() && mi.z() <= hi.z() &&
           mx.z() >= lo.z();
}

void WalkTree(const btDbvtNode* root, const btVector3& lo, const btVector3& hi,
              btBroadphaseAabbCallback& callback, std::vector<const btDbvtNode*>& stack) {
    TreeWalk::Run(
        root, stack, [&](const btDbvtNode& node) { return Meets(node, lo, hi); },
        [&](const btDbvtNode& node) { callback.process(static_cast<const btBroadphaseProxy*>(node.data)); });
}

}  // namespace

void TreeBox::Walk(const btDbvtBroadphase& broadphase, const btVector3& lo, const btVector3& hi,
                   btBroadphaseAabbCallback& callback, std::vector<const btDbvtNode*>& stack) {
    WalkTree(broadphase.m_sets[0].m_root, lo, hi, callback, stack);
    WalkTree(broadphase.m_sets[1].m_root, lo, hi, callback, stack);
}

void TreeBox::Scan(const std::vector<const btDbvtProxy*>& proxies, const btVector3& lo, const btVector3& hi,
                   btBroadphaseAabbCallback& callback) {
    // A leaf's box lies within its parents': one that meets the query had every parent meet it.
    for (const btDbvtProxy* proxy : proxies) {
        if (Meets(*proxy->leaf, lo, hi)) callback.process(proxy);
    }
}

}  // namespace Engine
