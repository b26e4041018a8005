#include "platform/physics/TreeBox.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace Engine {

namespace {

void WalkTree(const btDbvtNode* root, const btVector3& lo, const btVector3& hi,
              btBroadphaseAabbCallback& callback, std::vector<const btDbvtNode*>& stack) {
    if (!root) return;
    if (stack.size() < 64) stack.resize(64);
    size_t depth = 0;
    stack[depth++] = root;
    while (depth > 0) {
        const btDbvtNode* node = stack[--depth];
        const btVector3& mi = node->volume.Mins();
        const btVector3& mx = node->volume.Maxs();
        // The library's overlap test, comparison for comparison (a NaN bound meets nothing).
        if (!(mi.x() <= hi.x() && mx.x() >= lo.x() && mi.y() <= hi.y() && mx.y() >= lo.y() &&
              mi.z() <= hi.z() && mx.z() >= lo.z()))
            continue;
        if (node->isinternal()) {
            if (depth + 2 > stack.size()) stack.resize(stack.size() * 2);
            // Popped last first, as the library's own stack does.
            stack[depth++] = node->childs[0];
            stack[depth++] = node->childs[1];
            continue;
        }
        callback.process(static_cast<const btBroadphaseProxy*>(node->data));
    }
}

}  // namespace

void TreeBox::Walk(const btDbvtBroadphase& broadphase, const btVector3& lo, const btVector3& hi,
                   btBroadphaseAabbCallback& callback, std::vector<const btDbvtNode*>& stack) {
    WalkTree(broadphase.m_sets[0].m_root, lo, hi, callback, stack);
    WalkTree(broadphase.m_sets[1].m_root, lo, hi, callback, stack);
}

}  // namespace Engine
