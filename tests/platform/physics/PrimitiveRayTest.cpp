#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "platform/physics/PrimitiveRay.h"

using Engine::PrimitiveRay;

namespace {

struct Placed {
    std::string name;
    std::unique_ptr<btCollisionShape> shape;
    btTransform pose;
};

// The shapes the colliders make, each turned and moved off the origin.
std::vector<Placed> Shapes() {
    const btTransform turned(btQuaternion(btVector3(0.3f, 1, 0.2f).normalized(), 0.7f), btVector3(1.5f, -0.5f, 2));
    std::vector<Placed> out;
    out.push_back({"sphere", std::make_unique<btSphereShape>(0.5f), turned});
    out.push_back({"capsule Y", std::make_unique<btCapsuleShape>(0.4f, 1.2f), turned});
    out.push_back({"capsule X", std::make_unique<btCapsuleShapeX>(0.3f, 2.0f), turned});
    out.push_back({"capsule Z", std::make_unique<btCapsuleShapeZ>(0.25f, 0.0f), turned});
    out.push_back({"box", std::make_unique<btBoxShape>(btVector3(1, 0.5f, 2)), turned});
    out.push_back({"box upright", std::make_unique<btBoxShape>(btVector3(0.6f, 1.5f, 0.6f)), btTransform::getIdentity()});
    auto thin = std::make_unique<btBoxShape>(btVector3(2, 0.02f, 2));
    thin->setMargin(0.02f);  // as a box collider thinner than the default margin sets it
    out.push_back({"thin box", std::move(thin), turned});
    return out;
}

// The library's general ray test, as the physics world ran it before.
bool LibraryRay(const Placed& s, const btVector3& from, const btVector3& to, btScalar& fraction, btVector3& normal) {
    btCollisionObject object;
    object.setCollisionShape(s.shape.get());
    object.setWorldTransform(s.pose);
    btCollisionWorld::ClosestRayResultCallback cb(from, to);
    cb.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    btTransform a = btTransform::getIdentity(), b = btTransform::getIdentity();
    a.setOrigin(from);
    b.setOrigin(to);
    btCollisionWorld::rayTestSingle(a, b, &object, s.shape.get(), s.pose, cb);
    fraction = cb.m_closestHitFraction;
    normal = cb.m_hitNormalWorld;
    return cb.hasHit();
}

struct Ray {
    const char* what;
    btVector3 from, to;  // in the shape's own space
};

// Rays named by what they do, in the shape's space: head-on from each axis, diagonal onto edges
// and corners, starting inside, grazing, parallel, pointing away and stopping short.
std::vector<Ray> NamedRays() {
    return {
        {"head-on along -x", {5, 0.1f, 0.05f}, {-5, 0.1f, 0.05f}},
        {"head-on along +y", {0.05f, -6, 0.02f}, {0.05f, 6, 0.02f}},
        {"head-on along -z", {0.1f, 0.2f, 7}, {0.1f, 0.2f, -7}},
        {"onto an edge", {4, 4, 0.1f}, {-4, -4, 0.1f}},
        {"onto a corner", {4, 4, 4}, {-4, -4, -4}},
        {"slanted", {3, 1, -4}, {-2, -0.5f, 3}},
        {"from the centre out", {0, 0, 0}, {5, 0.3f, 0.1f}},
        {"from inside outwards", {0.1f, 0.1f, 0.1f}, {0.9f, 8, 0.6f}},
        {"from inside inwards", {0.15f, 0.1f, 0.1f}, {-4, 0.3f, -3}},
        {"grazing past", {-5, 0.52f, 0}, {5, 0.52f, 0}},
        {"parallel outside", {-5, 3, 0.1f}, {5, 3, 0.1f}},
        {"pointing away", {0, 5, 0}, {0, 9, 0}},
        {"stopping short", {0, 6, 0}, {0, 4, 0}},
        {"starting on the far side", {0, -6, 0}, {0, -12, 0}},
    };
}

// A fan of rays from points around the shape towards points scattered near its centre: the
// bulk of the comparison, with many grazing and near-surface ends.
std::vector<Ray> FanRays() {
    std::vector<Ray> out;
    for (int i = 0; i < 400; ++i) {
        const float a = static_cast<float>(i) * 2.399963f, b = std::acos(1.0f - 2.0f * (static_cast<float>(i) + 0.5f) / 400.0f);
        const btVector3 dir(std::sin(b) * std::cos(a), std::cos(b), std::sin(b) * std::sin(a));
        const float jitter = static_cast<float>(i % 7) * 0.33f - 1.0f;
        const btVector3 target(jitter, 0.7f * std::sin(static_cast<float>(i)), -jitter * 0.8f);
        const float reach = i % 5 == 0 ? 0.8f : 2.5f;  // some rays end near the surface
        out.push_back({"fan", dir * (3.5f + static_cast<float>(i % 3)), target + (target - dir * 4.0f).normalized() * reach});
    }
    return out;
}

// Whether the ray starts on or within the shape (closer than a millimetre), by the library's own
// distance query: no answer means the point sits on the shape's core.
bool StartsWithin(const Placed& s, const btVector3& from) {
    btSphereShape point(0);
    point.setMargin(0);
    btVoronoiSimplexSolver simplex;
    btGjkPairDetector gjk(&point, static_cast<const btConvexShape*>(s.shape.get()), &simplex, nullptr);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = btTransform::getIdentity();
    input.m_transformA.setOrigin(from);
    input.m_transformB = s.pose;
    btPointCollector result;
    gjk.getClosestPoints(input, result, nullptr);
    return !result.m_hasResult || result.m_distance <= 0.001f;
}

TEST(PrimitiveRay, GivesTheGeneralCastsHitsFractionsAndNormals) {
    int hits = 0, rays = 0, within = 0;
    for (const Placed& s : Shapes()) {
        std::vector<Ray> all = NamedRays();
        const std::vector<Ray> fan = FanRays();
        all.insert(all.end(), fan.begin(), fan.end());
        for (const Ray& ray : all) {
            const btVector3 from = s.pose * ray.from, to = s.pose * ray.to;
            btScalar expectedFraction = 1, fraction = 1;
            btVector3 expectedNormal(0, 0, 0), normal(0, 0, 0);
            const bool expected = LibraryRay(s, from, to, expectedFraction, expectedNormal);
            const auto answer = PrimitiveRay::Cast(*s.shape, s.pose, from, to, fraction, normal);
            const std::string what = s.name + ", " + ray.what + " #" + std::to_string(rays);
            ++rays;
            // Only a ray that starts within the shape goes back to the library.
            ASSERT_EQ(answer == PrimitiveRay::Answer::Library, StartsWithin(s, from)) << what;
            if (answer == PrimitiveRay::Answer::Library) {
                ++within;
                continue;
            }
            EXPECT_EQ(answer == PrimitiveRay::Answer::Hit, expected) << what;
            if (!expected || answer != PrimitiveRay::Answer::Hit) continue;
            ++hits;
            // Within the library's own tolerance on boxes (its search stops at a relative 1e-6 of
            // the squared distance); spheres and capsules agree to a few 1e-6.
            const btScalar length = (to - from).length();
            EXPECT_NEAR(fraction * length, expectedFraction * length, 1e-4f) << what;
            EXPECT_NEAR(normal.x(), expectedNormal.x(), 1e-4f) << what;
            EXPECT_NEAR(normal.y(), expectedNormal.y(), 1e-4f) << what;
            EXPECT_NEAR(normal.z(), expectedNormal.z(), 1e-4f) << what;
        }
    }
    // The table is only a check if it hits and misses in good measure.
    EXPECT_GT(hits, rays / 4);
    EXPECT_LT(hits + within, rays * 3 / 4);
    EXPECT_GE(within, 2 * 7);
}

TEST(PrimitiveRay, LeavesMeshesAndOtherShapesToTheLibrary) {
    btCylinderShape cylinder(btVector3(1, 1, 1));
    btScalar fraction = 1;
    btVector3 normal;
    EXPECT_EQ(PrimitiveRay::Cast(cylinder, btTransform::getIdentity(), btVector3(5, 0, 0), btVector3(-5, 0, 0), fraction, normal),
              PrimitiveRay::Answer::Library);
}

}  // namespace
