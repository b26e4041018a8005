#include "platform/physics/TreeMove.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace Engine {

namespace {
// The broadphase's lists of proxies by stage: links[0] is the one before, links[1] the one after.
void Unlink(btDbvtProxy* proxy, btDbvtProxy*& list) {
    if (proxy->links[0]) {
        proxy->links[0]->links[1] = proxy->links[1];
    } else {
        list = proxy->links[1];
    }
    if (proxy->links[1]) proxy->links[1]->links[0] = proxy->links[0];
}

void LinkFirst(btDbvtProxy* proxy, btDbvtProxy*& list) {
    proxy->links[0] = nullptr;
    proxy->links[1] = list;
    if (list) list->links[0] = proxy;
    list = proxy;
}
}  // namespace

void TreeMove::Update(btCollisionWorld& world, btDbvtBroadphase& broadphase, btCollisionObject& object,
                      const btVector3& lo, const btVector3& hi) {
    auto* proxy = static_cast<btDbvtProxy*>(object.getBroadphaseHandle());
    // A rigid body's box also takes in its motion: the library's own update tells it.
    if (!proxy || object.getInternalType() != btCollisionObject::CO_COLLISION_OBJECT ||
        world.getBroadphase() != &broadphase) {
        world.updateSingleAabb(&object);
        return;
    }
    // Widened by the contact threshold, as the library does before handing the box on.
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
    const btVector3 mi = lo - threshold, mx = hi + threshold;
    // An outsized moving box is refused (and its object taken out of simulation) by the library.
    if (!object.isStaticObject() && !((mx - mi).length2() < btScalar(1e12))) {
        world.updateSingleAabb(&object);
        return;
    }
    const btDbvtVolume box = btDbvtVolume::FromMM(mi, mx);
    // The library moves a proxy of the fixed set into the dynamic one, and a box that has left its
    // leaf's is put in anew. One within it (and so, being the right way round, meeting it) is found
    // by the tree's update to need nothing.
    const bool ordered = mi.x() <= mx.x() && mi.y() <= mx.y() && mi.z() <= mx.z();
    if (proxy->stage == btDbvtBroadphase::STAGECOUNT || !ordered || !proxy->leaf->volume.Contain(box)) {
        broadphase.setAabb(proxy, mi, mx, world.getDispatcher());
        return;
    }
    // What the library's update does besides: it counts the call, keeps the box and puts the proxy
    // first in the current stage's list.
    ++broadphase.m_updates_call;
    Unlink(proxy, broadphase.m_stageRoots[proxy->stage]);
    proxy->m_aabbMin = mi;
    proxy->m_aabbMax = mx;
    proxy->stage = broadphase.m_stageCurrent;
    LinkFirst(proxy, broadphase.m_stageRoots[broadphase.m_stageCurrent]);
}

btVector3 TreeMove::CapsuleExtent(const btCapsuleShape& capsule, const btMatrix3x3& basis) {
    const btScalar r = capsule.getRadius();
    btVector3 half(r, r, r);
    half[capsule.getUpAxis()] = r + capsule.getHalfHeight();
    const btMatrix3x3 abs = basis.absolute();
    return half.dot3(abs[0], abs[1], abs[2]);
}

}  // namespace Engine
