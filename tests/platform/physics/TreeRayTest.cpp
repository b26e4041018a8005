#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "BulletTestWorld.h"

#include "platform/physics/TreeBox.h"
#include "platform/physics/TreeRay.h"

using Engine::TreeBox;
using Engine::TreeRay;

namespace {

// Records the leaves a walk hands over, set up as the physics world's own ray walk is.
struct Visits : btBroadphaseRayCallback {
    Visits(const btVector3& from, const btVector3& to) { TreeRay::Aim(*this, from, to); }
    bool process(const btBroadphaseProxy* proxy) override {
        seen.push_back(proxy);
        return true;
    }
    std::vector<const btBroadphaseProxy*> seen;
};

using Ray = std::pair<btVector3, btVector3>;

// Random rays of lengths up to maxLength: every third flat, as bullets fly; every fifth along an axis.
std::vector<Ray> RandomRays(unsigned seed, float maxLength) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> pos(-30.0f, 30.0f), len(0.01f, maxLength), unit(-1.0f, 1.0f);
    std::vector<Ray> rays;
    for (int i = 0; i < 3000; ++i) {
        const btVector3 from(pos(rng), pos(rng) * 0.2f, pos(rng));
        btVector3 dir(unit(rng), i % 3 == 0 ? 0.0f : unit(rng), i % 5 == 0 ? 0.0f : unit(rng));
        if (dir.length2() < 1e-4f) dir = btVector3(1, 0, 0);
        rays.emplace_back(from, from + dir.normalized() * len(rng));
    }
    return rays;
}

// A scene of boxes and spheres in a tree that has seen moves (so its leaves are widened and its
// shape is not the one inserting gives), with a few bodies touching at shared faces.
struct Scene : BulletTestWorld {
    Scene() {
        broadphase.m_deferedcollide = true;
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> pos(-20.0f, 20.0f), size(0.1f, 3.0f);
        for (int i = 0; i < 60; ++i) {
            if (i % 3 == 0) {
                shapes.push_back(std::make_unique<btSphereShape>(size(rng)));
            } else {
                shapes.push_back(std::make_unique<btBoxShape>(btVector3(size(rng), size(rng), size(rng))));
            }
            Add(btVector3(pos(rng), pos(rng) * 0.2f, pos(rng)));
        }
        // Unit boxes side by side along x, and one on the origin.
        for (int i = 0; i < 4; ++i) {
            shapes.push_back(std::make_unique<btBoxShape>(btVector3(1, 1, 1)));
            Add(btVector3(30.0f + 2.0f * i, 0, 0));
        }
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(1, 1, 1)));
        Add(btVector3(0, 0, 0));
        // Moves, small ones (kept in the widened leaf) and long ones.
        for (int step = 0; step < 5; ++step) {
            for (size_t i = 0; i < 60; ++i) {
                btTransform t = objects[i]->getWorldTransform();
                t.setOrigin(t.getOrigin() + btVector3(0.03f * step, 0.0f, i % 7 == 0 ? 4.0f : -0.02f));
                objects[i]->setWorldTransform(t);
                world.updateSingleAabb(objects[i].get());
            }
        }
    }
    void Add(const btVector3& at) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shapes.back().get());
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        world.addCollisionObject(o.get());
        objects.push_back(std::move(o));
    }
};

// The number of leaves both walks handed over.
size_t ExpectSameVisits(Scene& scene, const btVector3& from, const btVector3& to, const char* what) {
    Visits library(from, to), ours(from, to);
    scene.broadphase.rayTest(from, to, library);
    std::vector<const btDbvtNode*> stack;
    TreeRay::Walk(scene.broadphase, from, to, ours, stack);
    EXPECT_EQ(ours.seen, library.seen) << what;
    return library.seen.size();
}

// Leaves where the ray's box and a leaf's box meet only at a face or a corner are the cases where
// passing subtrees by their boxes could differ from the slab test.
TEST(TreeRay, HandsOverTheLibrarysLeavesInItsOrder) {
    Scene scene;
    btVector3 lo, hi;
    scene.objects.back()->getCollisionShape()->getAabb(scene.objects.back()->getWorldTransform(), lo, hi);
    struct Case {
        const char* what;
        btVector3 from, to;
    };
    const Case cases[] = {
        {"across the scene on x", {-40, 0, 0}, {60, 0, 0}},
        {"across the scene backwards", {60, 0.5f, 0.5f}, {-40, 0.5f, 0.5f}},
        {"straight down", {0.2f, 30, 0.3f}, {0.2f, -30, 0.3f}},
        {"diagonal", {-25, -5, -25}, {25, 5, 25}},
        {"short, in open space", {100, 100, 100}, {100.3f, 100, 100}},
        {"short, from inside a box", {0, 0, 0}, {0.1f, 0, 0}},
        {"ending on the face of a box", {-5, 0, 0}, {lo.x(), 0, 0}},
        {"starting on the face of a box", {hi.x(), 0.5f, 0}, {hi.x() + 3, 0.5f, 0}},
        {"along a face of a box", {-5, hi.y(), 0}, {5, hi.y(), 0}},
        {"along an edge of a box", {-5, hi.y(), hi.z()}, {5, hi.y(), hi.z()}},
        {"through a corner of a box", {hi.x() - 1, hi.y() + 1, hi.z()}, {hi.x() + 1, hi.y() - 1, hi.z()}},
        {"just short of a face", {-5, 0, 0}, {lo.x() - 1e-4f, 0, 0}},
        {"just past a face", {hi.x() + 1e-4f, 0, 0}, {hi.x() + 5, 0, 0}},
        {"along boxes touching at faces", {29, 0.99f, 0.99f}, {38, 0.99f, 0.99f}},
        {"along their shared faces", {31, -3, 0}, {31, 3, 0}},
        {"far away", {1e4f, 1e4f, 1e4f}, {-1e4f, -1e4f, -1e4f}},
    };
    for (const Case& c : cases) ExpectSameVisits(scene, c.from, c.to, c.what);
    // A ray into the box is handed over; one ending on its face is not, by either walk.
    EXPECT_GT(ExpectSameVisits(scene, btVector3(-5, 0, 0), btVector3(lo.x() + 0.5f, 0, 0), "into a box"), 0u);
}

TEST(TreeRay, AgreesOnManyRaysOfEveryLength) {
    Scene scene;
    size_t visits = 0;
    for (const auto& [from, to] : RandomRays(11, 40.0f)) visits += ExpectSameVisits(scene, from, to, "random ray");
    // Enough of them meet bodies for the comparison to mean something.
    EXPECT_GT(visits, 500u);
}

// Testing each body's leaf in turn hands over the same leaves as the walk (in the bodies' order,
// not the tree's), on rays of every length and along faces, edges and shared faces.
TEST(TreeRay, ScanHandsOverTheWalksLeaves) {
    Scene scene;
    std::vector<const btDbvtProxy*> proxies;
    for (const auto& o : scene.objects) proxies.push_back(static_cast<const btDbvtProxy*>(o->getBroadphaseHandle()));
    btVector3 lo, hi;
    scene.objects.back()->getCollisionShape()->getAabb(scene.objects.back()->getWorldTransform(), lo, hi);
    std::vector<Ray> rays = {
        {{-40, 0, 0}, {60, 0, 0}},
        {{-5, 0, 0}, {lo.x(), 0, 0}},
        {{-5, hi.y(), 0}, {5, hi.y(), 0}},
        {{hi.x() - 1, hi.y() + 1, hi.z()}, {hi.x() + 1, hi.y() - 1, hi.z()}},
        {{-5, 0, 0}, {lo.x() - 1e-4f, 0, 0}},
        {{29, 0.99f, 0.99f}, {38, 0.99f, 0.99f}},
        {{31, -3, 0}, {31, 3, 0}},
        {{100, 100, 100}, {100.3f, 100, 100}},
        {{1e4f, 1e4f, 1e4f}, {-1e4f, -1e4f, -1e4f}},
        // No length, one too short to reach a face, and rays the box check cannot measure.
        {{-5, 0, 0}, {-5, 0, 0}},
        {{lo.x() - 5e-3f, 0, 0}, {lo.x() - 4e-3f, 0, 0}},
        {{std::nanf(""), 0, 0}, {1, 0, 0}},
        {{0, 0, 0}, {0, std::nanf(""), 0}},
        {{-3e38f, 0, 0}, {3e38f, 0, 0}},
    };
    const auto random = RandomRays(17, 40.0f);
    rays.insert(rays.end(), random.begin(), random.end());
    std::vector<const btDbvtNode*> stack;
    size_t visits = 0, turnedAway = 0;
    for (const auto& [from, to] : rays) {
        Visits walked(from, to), scanned(from, to);
        TreeRay::Walk(scene.broadphase, from, to, walked, stack);
        TreeRay::Scan(proxies, from, to, scanned);
        std::sort(walked.seen.begin(), walked.seen.end());
        std::sort(scanned.seen.begin(), scanned.seen.end());
        EXPECT_EQ(scanned.seen, walked.seen) << from.x() << " " << from.y() << " " << from.z();
        visits += walked.seen.size();
        // A ray the box check turns away is one the scan hands nothing.
        const bool meets = TreeRay::AnyMeets(proxies, from, to);
        EXPECT_TRUE(meets || scanned.seen.empty()) << from.x() << " " << from.y() << " " << from.z();
        turnedAway += !meets;
    }
    EXPECT_GT(visits, 500u);
    EXPECT_GT(turnedAway, 100u);
    Visits none(btVector3(0, 0, 0), btVector3(1, 0, 0));
    TreeRay::Scan({}, btVector3(0, 0, 0), btVector3(1, 0, 0), none);
    EXPECT_TRUE(none.seen.empty());
    EXPECT_FALSE(TreeRay::AnyMeets({}, btVector3(0, 0, 0), btVector3(1, 0, 0)));
}

// The nearest hit over the leaves handed over, found by the library's test of each, as the physics
// world's nearest-hit ray does.
struct NearestVisits : btBroadphaseRayCallback {
    NearestVisits(const btVector3& from, const btVector3& to) : result(from, to) {
        TreeRay::Aim(*this, from, to);
        fromPose.setIdentity();
        fromPose.setOrigin(from);
        toPose.setIdentity();
        toPose.setOrigin(to);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        ++seen;
        auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
        btCollisionWorld::rayTestSingle(fromPose, toPose, object, object->getCollisionShape(),
                                        object->getWorldTransform(), result);
        return true;
    }
    btCollisionWorld::ClosestRayResultCallback result;
    btTransform fromPose, toPose;
    size_t seen = 0;
};

// Passing by what lies beyond the nearest hit so far finds the same hit (the first of equally near
// ones in the walk's order), bit for bit, as handing over every leaf the ray meets; and it does
// pass some by.
TEST(TreeRay, NearestHitWalkFindsTheSameHitAsTheFullWalk) {
    Scene scene;
    btVector3 lo, hi;
    scene.objects.back()->getCollisionShape()->getAabb(scene.objects.back()->getWorldTransform(), lo, hi);
    std::vector<Ray> rays = {
        {{-40, 0, 0}, {60, 0, 0}},
        {{60, 0.5f, 0.5f}, {-40, 0.5f, 0.5f}},
        {{-5, 0, 0}, {lo.x(), 0, 0}},
        {{-5, hi.y(), 0}, {5, hi.y(), 0}},
        {{0, 0, 0}, {0.1f, 0, 0}},
        {{29, 0.99f, 0.99f}, {38, 0.99f, 0.99f}},
        {{31, -3, 0}, {31, 3, 0}},
        {{1e4f, 1e4f, 1e4f}, {-1e4f, -1e4f, -1e4f}},
    };
    const auto random = RandomRays(13, 60.0f);
    rays.insert(rays.end(), random.begin(), random.end());
    std::vector<const btDbvtNode*> stack;
    size_t hits = 0, fullSeen = 0, nearestSeen = 0;
    for (const auto& [from, to] : rays) {
        NearestVisits full(from, to), nearest(from, to);
        TreeRay::Walk(scene.broadphase, from, to, full, stack);
        TreeRay::Walk(scene.broadphase, from, to, nearest, stack, &nearest.result.m_closestHitFraction);
        btCollisionWorld::ClosestRayResultCallback library(from, to);
        scene.world.rayTest(from, to, library);
        fullSeen += full.seen;
        nearestSeen += nearest.seen;
        const auto& a = full.result;
        const auto& b = nearest.result;
        ASSERT_EQ(a.hasHit(), b.hasHit()) << from.x() << " " << from.y() << " " << from.z();
        EXPECT_EQ(library.m_collisionObject, b.m_collisionObject);
        EXPECT_EQ(library.m_closestHitFraction, b.m_closestHitFraction);
        if (!a.hasHit()) continue;
        EXPECT_EQ(a.m_collisionObject, b.m_collisionObject);
        EXPECT_EQ(a.m_closestHitFraction, b.m_closestHitFraction);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(a.m_hitNormalWorld[k], b.m_hitNormalWorld[k]);
            EXPECT_EQ(a.m_hitPointWorld[k], b.m_hitPointWorld[k]);
        }
        ++hits;
    }
    EXPECT_GT(hits, 500u);
    EXPECT_LT(nearestSeen, fullSeen);
}

struct BoxVisits : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        seen.push_back(proxy);
        return true;
    }
    std::vector<const btBroadphaseProxy*> seen;
};

// Boxes around, on the faces and corners of, and far from the bodies, and a NaN one: the same
// leaves in the same order as the library's box query, on one kept stack.
TEST(TreeBox, HandsOverTheLibrarysLeavesInItsOrder) {
    Scene scene;
    btVector3 lo, hi;
    scene.objects.back()->getCollisionShape()->getAabb(scene.objects.back()->getWorldTransform(), lo, hi);
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> pos(-30.0f, 30.0f), size(0.0f, 6.0f);
    std::vector<std::pair<btVector3, btVector3>> boxes = {
        {lo, hi},
        {hi, hi + btVector3(1, 1, 1)},
        {lo - btVector3(1, 1, 1), lo},
        {btVector3(hi.x(), lo.y(), lo.z()), btVector3(hi.x() + 2, hi.y(), hi.z())},
        {btVector3(-1e4f, -1e4f, -1e4f), btVector3(1e4f, 1e4f, 1e4f)},
        {btVector3(500, 500, 500), btVector3(501, 501, 501)},
        {btVector3(std::nanf(""), 0, 0), btVector3(1, 1, 1)},
    };
    for (int i = 0; i < 500; ++i) {
        const btVector3 at(pos(rng), pos(rng) * 0.2f, pos(rng));
        boxes.emplace_back(at, at + btVector3(size(rng), size(rng), size(rng)));
    }
    std::vector<const btDbvtNode*> stack;
    size_t visits = 0;
    for (const auto& [from, to] : boxes) {
        BoxVisits library, ours;
        scene.broadphase.aabbTest(from, to, library);
        TreeBox::Walk(scene.broadphase, from, to, ours, stack);
        EXPECT_EQ(ours.seen, library.seen) << from.x() << " " << from.y() << " " << from.z();
        visits += library.seen.size();
    }
    // Enough of them meet bodies for the comparison to mean something.
    EXPECT_GT(visits, 100u);
    // Testing each body's leaf in turn hands over the same leaves (in the bodies' order).
    std::vector<const btDbvtProxy*> proxies;
    for (const auto& o : scene.objects) proxies.push_back(static_cast<const btDbvtProxy*>(o->getBroadphaseHandle()));
    for (const auto& [from, to] : boxes) {
        BoxVisits walked, scanned;
        TreeBox::Walk(scene.broadphase, from, to, walked, stack);
        TreeBox::Scan(proxies, from, to, scanned);
        std::sort(walked.seen.begin(), walked.seen.end());
        std::sort(scanned.seen.begin(), scanned.seen.end());
        EXPECT_EQ(scanned.seen, walked.seen) << from.x() << " " << from.y() << " " << from.z();
    }
    BoxVisits none;
    TreeBox::Walk(btDbvtBroadphase(), lo, hi, none, stack);
    EXPECT_TRUE(none.seen.empty());
}

TEST(TreeRay, EmptyTreeHandsOverNothing) {
    btDbvtBroadphase broadphase;
    Visits v(btVector3(0, 0, 0), btVector3(1, 0, 0));
    std::vector<const btDbvtNode*> stack;
    TreeRay::Walk(broadphase, btVector3(0, 0, 0), btVector3(1, 0, 0), v, stack);
    EXPECT_TRUE(v.seen.empty());
}

}  // namespace
