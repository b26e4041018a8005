#pragma once
#include <vector>

#include <LinearMath/btVector3.h>

struct btDbvtBroadphase;
struct btBroadphaseAabbCallback;
struct btDbvtNode;
struct btDbvtProxy;

namespace Engine {

// The library's box query over its bounding volume tree, handing the callback the same leaves in
// the same order, on a stack the caller keeps (the library's takes a fresh one for each query).
class TreeBox {
  public:
    static void Walk(const btDbvtBroadphase& broadphase, const btVector3& lo, const btVector3& hi,
                     btBroadphaseAabbCallback& callback, std::vector<const btDbvtNode*>& stack);
    // The leaves of the given proxies that the walk would hand over, tested one after another in
    // the proxies' order instead of the tree's: for a tree of few leaves, and for callers that do
    // not depend on the order.
    static void Scan(const std::vector<const btDbvtProxy*>& proxies, const btVector3& lo, const btVector3& hi,
                     btBroadphaseAabbCallback& callback);
};

}  // namespace Engine
