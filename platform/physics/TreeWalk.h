#pragma once
#include <cstddef>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace Engine {

// Depth first over the library's bounding volume tree in the library's own order, on a stack the
// caller keeps (the library takes a fresh one for each query): `meets(node)` says whether a node's
// box meets the query, and `leaf(node)` takes each leaf that does.
class TreeWalk {
  public:
    template <class Meets, class Leaf>
    static void Run(const btDbvtNode* root, std::vector<const btDbvtNode*>& stack, Meets&& meets, Leaf&& leaf) {
        if (!root || !meets(*root)) return;
        // Indexed by hand: the stack is sized once and kept by the caller.
        if (stack.size() < 64) stack.resize(64);
        size_t depth = 0;
        stack[depth++] = root;
        // Only nodes that meet the query are pushed: each child is tested as its parent is taken,
        // not after a trip through the stack. The popping order of those that meet is the same.
        while (depth > 0) {
            const btDbvtNode* node = stack[--depth];
            if (node->isinternal()) {
                if (depth + 2 > stack.size()) stack.resize(stack.size() * 2);
                // Popped last first, as the library's own stack does.
                if (meets(*node->childs[0])) stack[depth++] = node->childs[0];
                if (meets(*node->childs[1])) stack[depth++] = node->childs[1];
                continue;
            }
            leaf(*node);
        }
    }
};

}  // namespace Engine
