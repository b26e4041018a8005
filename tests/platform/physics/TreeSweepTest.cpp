#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "BulletTestWorld.h"

#include "platform/physics/TreeRay.h"

using Engine::TreeRay;

namespace {

// Boxes, spheres, capsules and triangle meshes (a floor of ramps and a wall), with pairs of equal
// boxes side by side so that two bodies are met at exactly the same distance.
struct SweepScene : BulletTestWorld {
    SweepScene() {
        std::mt19937 rng(11);
        std::uniform_real_distribution<float> pos(-20.0f, 20.0f), size(0.2f, 2.5f);
        for (int i = 0; i < 70; ++i) {
            switch (i % 3) {
                case 0: shapes.push_back(std::make_unique<btSphereShape>(size(rng))); break;
                case 1: shapes.push_back(std::make_unique<btBoxShape>(btVector3(size(rng), size(rng), size(rng)))); break;
                default: shapes.push_back(std::make_unique<btCapsuleShape>(size(rng) * 0.5f, size(rng))); break;
            }
            const btQuaternion q(btVector3(0, 1, 0), static_cast<float>(i) * 0.37f);
            Add(btVector3(pos(rng), pos(rng) * 0.2f, pos(rng)), q);
        }
        // Equal boxes side by side on z, their faces toward -x at x = 30.
        for (int i = 0; i < 2; ++i) {
            shapes.push_back(std::make_unique<btBoxShape>(btVector3(1, 1, 1)));
            Add(btVector3(31, 0, i == 0 ? -1.0f : 1.0f), btQuaternion::getIdentity());
        }
        // A ridged floor and a wall made of triangles.
        meshes.reserve(2);
        for (int m = 0; m < 2; ++m) {
            auto mesh = std::make_unique<btTriangleMesh>();
            for (int x = -20; x < 20; x += 2) {
                for (int z = -20; z < 20; z += 2) {
                    const float h0 = m == 0 ? -3.0f + 0.3f * ((x + z) % 4 == 0) : 0.0f;
                    const btVector3 a(x, h0, z), b(x + 2, h0 + 0.2f, z), c(x, h0, z + 2), d(x + 2, h0 + 0.2f, z + 2);
                    if (m == 0) {
                        mesh->addTriangle(a, b, c);
                        mesh->addTriangle(b, d, c);
                    } else if (x == -20) {
                        mesh->addTriangle(btVector3(-22, -3, z), btVector3(-22, 4, z), btVector3(-22, -3, z + 2));
                        mesh->addTriangle(btVector3(-22, 4, z), btVector3(-22, 4, z + 2), btVector3(-22, -3, z + 2));
                    }
                }
            }
            shapes.push_back(std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true));
            meshes.push_back(std::move(mesh));
            Add(btVector3(0, 0, 0), btQuaternion::getIdentity());
        }
    }
    void Add(const btVector3& at, const btQuaternion& q) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shapes.back().get());
        o->setWorldTransform(btTransform(q, at));
        world.addCollisionObject(o.get());
        objects.push_back(std::move(o));
    }
};

// The closest-hit callback, counting the bodies it is asked about (one per cast tried).
struct Counted : btCollisionWorld::ClosestConvexResultCallback {
    Counted(const btVector3& from, const btVector3& to) : ClosestConvexResultCallback(from, to) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        ++asked;
        return ClosestConvexResultCallback::needsCollision(proxy);
    }
    mutable size_t asked = 0;
};

struct Sweep {
    std::string what;
    const btConvexShape* shape;
    btTransform from, to;
};

struct Totals {
    size_t hits = 0, starts = 0, libraryAsked = 0, ourAsked = 0;
};

void ExpectSameHit(SweepScene& scene, const Sweep& s, std::vector<const btDbvtNode*>& stack, Totals& totals) {
    Counted library(s.from.getOrigin(), s.to.getOrigin()), ours(s.from.getOrigin(), s.to.getOrigin());
    scene.world.convexSweepTest(s.shape, s.from, s.to, library);
    TreeRay::SweepNearest(scene.broadphase, *s.shape, s.from, s.to, ours, stack);
    totals.libraryAsked += library.asked;
    totals.ourAsked += ours.asked;
    EXPECT_LE(ours.asked, library.asked) << s.what;
    ASSERT_EQ(library.hasHit(), ours.hasHit()) << s.what;
    EXPECT_EQ(library.m_hitCollisionObject, ours.m_hitCollisionObject) << s.what;
    EXPECT_EQ(library.m_closestHitFraction, ours.m_closestHitFraction) << s.what;
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(library.m_hitNormalWorld[k], ours.m_hitNormalWorld[k]) << s.what;
        EXPECT_EQ(library.m_hitPointWorld[k], ours.m_hitPointWorld[k]) << s.what;
    }
    if (library.hasHit()) ++totals.hits;
    if (library.hasHit() && library.m_closestHitFraction == 0) ++totals.starts;
}

btTransform At(const btVector3& p, const btQuaternion& q = btQuaternion::getIdentity()) { return btTransform(q, p); }

}  // namespace

// Sweeps of a capsule (as a character moves), a sphere and a turned box: starting in contact or
// inside a body, grazing a face, meeting two bodies at the same distance, running along and into
// the triangle floor and wall, and many at random. Each finds the library's own hit, bit for bit
// (the first of equally near ones in its order), while trying fewer casts overall.
TEST(TreeRay, SweepNearestFindsTheLibrarysHit) {
    SweepScene scene;
    btCapsuleShape capsule(0.4f, 1.0f);
    btSphereShape sphere(0.5f);
    btBoxShape box(btVector3(0.5f, 0.3f, 0.7f));
    const btQuaternion turned(btVector3(0, 1, 0), 0.6f);
    const btConvexShape* kinds[] = {&capsule, &sphere, &box};
    btVector3 lo, hi;
    scene.objects[1]->getCollisionShape()->getAabb(scene.objects[1]->getWorldTransform(), lo, hi);
    const btVector3 mid = (lo + hi) * 0.5f;
    std::vector<Sweep> sweeps = {
        {"toward the equal boxes' shared edge", &capsule, At({25, 0, 0}), At({35, 0, 0})},
        {"toward the equal boxes, the sphere", &sphere, At({25, 0.2f, 0}), At({35, 0.2f, 0})},
        {"starting inside a body", &capsule, At(mid), At(mid + btVector3(3, 0, 0))},
        {"starting inside a body, short", &sphere, At(mid), At(mid + btVector3(0, 0.01f, 0))},
        {"starting touching a face", &sphere, At({29.5f, 0, -1}), At({25, 0, -1})},
        {"into a face it touches", &sphere, At({29.5f, 0, -1}), At({32, 0, -1})},
        {"grazing the top of the equal boxes", &sphere, At({25, 1.5f, 0}), At({40, 1.5f, 0})},
        {"just over the top", &sphere, At({25, 1.5001f, 0}), At({40, 1.5001f, 0})},
        {"down onto the floor", &capsule, At({1.1f, 5, 1.3f}), At({1.1f, -6, 1.3f})},
        {"along the floor", &capsule, At({-15, -1.4f, 0.5f}), At({15, -1.4f, 0.5f})},
        {"into the wall", &capsule, At({-15, 0, 3}), At({-30, 0, 3})},
        {"along the wall", &box, At({-21.3f, 0, -19}, turned), At({-21.3f, 0, 19}, turned)},
        {"in open space", &box, At({100, 100, 100}, turned), At({104, 100, 100}, turned)},
        {"a long way through everything", &capsule, At({-40, 0, -40}), At({40, 0, 40})},
    };
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> pos(-22.0f, 22.0f), len(0.01f, 20.0f), unit(-1.0f, 1.0f);
    for (int i = 0; i < 2000; ++i) {
        const btVector3 from(pos(rng), pos(rng) * 0.15f, pos(rng));
        btVector3 dir(unit(rng), i % 3 == 0 ? 0.0f : unit(rng) * 0.5f, unit(rng));
        if (dir.length2() < 1e-4f) dir = btVector3(1, 0, 0);
        const btQuaternion q = i % 4 == 0 ? turned : btQuaternion::getIdentity();
        // Short moves mostly, as a character's step.
        const float l = i % 2 == 0 ? len(rng) * 0.02f : len(rng);
        sweeps.push_back({"random " + std::to_string(i), kinds[i % 3], At(from, q), At(from + dir.normalized() * l, q)});
    }
    std::vector<const btDbvtNode*> stack;
    Totals totals;
    for (const Sweep& s : sweeps) ExpectSameHit(scene, s, stack, totals);
    EXPECT_GT(totals.hits, 400u);
    EXPECT_GT(totals.starts, 10u);
    EXPECT_LT(totals.ourAsked, totals.libraryAsked);
}
