#pragma once
#include <vector>

#include <LinearMath/btVector3.h>

class btDbvtBroadphase;
struct btBroadphaseAabbCallback;
struct btDbvtNode;

namespace Engine {

// The library's box query over its bounding volume tree, handing the callback the same leaves in
// the same order, on a stack the caller keeps (the library's takes a fresh one for each query).
class TreeBox {
  public:
    static void Walk(const btDbvtBroadphase& broadphase, const btVector3& lo, const btVector3& hi,
                     btBroadphaseAabbCallback& callback, std::vector<const btDbvtNode*>& stack);
};

}  // namespace Engine
