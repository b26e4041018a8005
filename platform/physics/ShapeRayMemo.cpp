/*
 * Answers a ray test against one collision object from a fixed table of earlier answers. RayTest
 * packs the inputs of the library's test into a key, hashes it to a slot and compares the whole
 * key. On a mismatch it runs the library with a Probe and overwrites the slot, then it replays the
 * stored hit into the caller's callback. Shapes that PutShape refuses go straight to the library.
 */
#include "platform/physics/ShapeRayMemo.h"

#include <cstring>

namespace Engine {

namespace {

using Key = std::array<uint32_t, 28>;

// Copies the bits, so 0 and -0 make different keys; that costs a repeated test, not a wrong
// answer.
void Put(Key& key, size_t& at, btScalar v) {
    std::memcpy(&key[at++], &v, sizeof(uint32_t));
}

void Put(Key& key, size_t& at, const btVector3& v) {
    Put(key, at, v.x());
    Put(key, at, v.y());
    Put(key, at, v.z());
}

// What the library's test reads of the shape: its kind, its own numbers and scale. Only the three
// plain kinds, whose answer follows from these alone.
bool PutShape(Key& key, size_t& at, const btCollisionShape& shape) {
    int axis = 0;
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE:
        case BOX_SHAPE_PROXYTYPE: break;
        case CAPSULE_SHAPE_PROXYTYPE: axis = static_cast<const btCapsuleShape&>(shape).getUpAxis(); break;
        default: return false;
    }
    const auto& convex = static_cast<const btConvexInternalShape&>(shape);
    // The axis is 0 to 2, so it fits below the factor of 4: capsules along y and z get numbers one
    // apart, and neither equals another kind's.
    key[at++] = static_cast<uint32_t>(shape.getShapeType()) * 4u + static_cast<uint32_t>(axis);
    Put(key, at, convex.getImplicitShapeDimensions());
    Put(key, at, convex.getMargin());
    Put(key, at, convex.getLocalScalingNV());
    return true;
}

// The library's answer as given to a callback: at most one hit for a convex shape.
struct Probe : btCollisionWorld::RayResultCallback {
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        hit = true;
        withShapeInfo = r.m_localShapeInfo != nullptr;
        fraction = r.m_hitFraction;
        normal = r.m_hitNormalLocal;
        worldNormal = normalInWorldSpace;
        return r.m_hitFraction;
    }
    bool hit = false, withShapeInfo = false, worldNormal = false;
    btScalar fraction = 0;
    btVector3 normal{0, 0, 0};
};

}  // namespace

void ShapeRayMemo::RayTest(const btVector3& from, const btVector3& to, btCollisionObject& object,
                           btCollisionWorld::RayResultCallback& result) {
    btTransform fromPose, toPose;
    fromPose.setIdentity();
    fromPose.setOrigin(from);
    toPose.setIdentity();
    toPose.setOrigin(to);
    const btCollisionShape* shape = object.getCollisionShape();
    const btTransform& pose = object.getWorldTransform();
    static_assert(kWords == std::tuple_size_v<Key>);
    Key key{};
    size_t at = 0;
    if (!PutShape(key, at, *shape)) {
        btCollisionWorld::rayTestSingle(fromPose, toPose, &object, shape, pose, result);
        return;
    }
    // The shape took 8 words; the pose adds 12, the ray's ends 6, and the limit and flags one
    // each, filling all 28. Another input needs a larger Key and kWords, or these writes run past
    // the end.
    for (int r = 0; r < 3; ++r) Put(key, at, pose.getBasis()[r]);
    Put(key, at, pose.getOrigin());
    Put(key, at, from);
    Put(key, at, to);
    // The limit changes the answer: a hit at 0.6 is reported under a limit of 1 but not under 0.5.
    Put(key, at, result.m_closestHitFraction);
    key[at++] = static_cast<uint32_t>(result.m_flags);
    uint32_t h = 2166136261u;
    for (uint32_t w : key) h = (h ^ w) * 16777619u;
    if (!entries_) entries_ = std::make_unique<std::array<Entry, kEntries>>();
    // A slot holds one key, so two keys that hash to it replace each other; the full comparison
    // below keeps either from getting the other's answer.
    Entry& e = (*entries_)[(h ^ (h >> 16)) % kEntries];
    if (!e.used || e.key != key) {
        Probe probe;
        probe.m_closestHitFraction = result.m_closestHitFraction;
        probe.m_flags = result.m_flags;
        probe.m_collisionFilterGroup = result.m_collisionFilterGroup;
        probe.m_collisionFilterMask = result.m_collisionFilterMask;
        btCollisionWorld::rayTestSingle(fromPose, toPose, &object, shape, pose, probe);
        if (probe.withShapeInfo) {
            // Not a convex answer after all: the library gives it itself.
            btCollisionWorld::rayTestSingle(fromPose, toPose, &object, shape, pose, result);
            return;
        }
        e.key = key;
        e.used = true;
        // Misses are stored too, so a repeated miss also skips the library.
        e.hit = probe.hit;
        e.fraction = probe.fraction;
        e.normal = probe.normal;
        e.normalInWorldSpace = probe.worldNormal;
    }
    if (!e.hit) return;
    // The object is this call's and is not part of the key, so objects with equal shapes and poses
    // can share an entry.
    btCollisionWorld::LocalRayResult hit(&object, nullptr, e.normal, e.fraction);
    result.addSingleResult(hit, e.normalInWorldSpace);
}

}  // namespace Engine
