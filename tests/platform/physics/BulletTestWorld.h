#pragma once
#include <memory>
#include <vector>

#include <btBulletCollisionCommon.h>

// A bare collision world of the library's own, for tests that compare our tree walks with its
// queries. Its objects are taken out of it before anything of it goes.
struct BulletTestWorld {
    BulletTestWorld() = default;
    BulletTestWorld(const BulletTestWorld&) = delete;
    BulletTestWorld& operator=(const BulletTestWorld&) = delete;
    ~BulletTestWorld() {
        for (auto& o : objects) world.removeCollisionObject(o.get());
    }
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &config};
    // The triangles of mesh shapes, kept until after the shapes that read them.
    std::vector<std::unique_ptr<btTriangleMesh>> meshes;
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
};
