#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include <btBulletCollisionCommon.h>

namespace Engine {

// The library's ray test of one sphere, capsule or box, remembered. A ray that starts inside such
// a shape (an aim from within its own body) is left to the library's general cast, and the same
// ray meets the same still body frame after frame. The answer depends only on the shape's own
// numbers, its pose, the ray and the callback's nearest fraction and flags; all of them are the
// key, so an entry never goes stale: a body that moves or changes shape asks with another key.
class ShapeRayMemo {
public:
    // As btCollisionWorld::rayTestSingle of the object at its world transform from `from` to `to`.
    void RayTest(const btVector3& from, const btVector3& to, btCollisionObject& object,
                 btCollisionWorld::RayResultCallback& result);

private:
    static constexpr size_t kWords = 28;
    struct Entry {
        std::array<uint32_t, kWords> key{};
        bool used = false;
        bool hit = false;
        bool normalInWorldSpace = false;
        btScalar fraction = 0;
        btVector3 normal{0, 0, 0};
    };
    static constexpr size_t kEntries = 64;
    // Made at the first ray that needs it (about 9 KB): a world whose rays never start inside
    // a shape (a networked match's) does not carry it.
    std::unique_ptr<std::array<Entry, kEntries>> entries_;
};

}  // namespace Engine
