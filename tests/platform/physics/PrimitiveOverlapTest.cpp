/*
 * Holds PrimitiveOverlap::Test to the same verdict as Bullet's contact test on spheres, capsules
 * and boxes. Each ordered pair of table shapes is tried with the first at a fixed turned pose and
 * the second stepped outward along sixty directions, and both tests judge the same two poses. Two
 * boxes must come back as Library and are only counted, as there is no verdict to compare. The
 * closing counts prove that both outcomes came up often and that few pairs were too close to
 * judge. A second test expects Library for a cylinder against a sphere, in either order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "platform/physics/PrimitiveOverlap.h"

using Engine::PrimitiveOverlap;

namespace {

struct Shape {
    std::string name;
    std::unique_ptr<btCollisionShape> shape;
};

std::vector<Shape> Shapes() {
    std::vector<Shape> out;
    out.push_back({"sphere", std::make_unique<btSphereShape>(0.5f)});
    out.push_back({"small sphere", std::make_unique<btSphereShape>(0.1f)});
    out.push_back({"capsule Y", std::make_unique<btCapsuleShape>(0.4f, 1.2f)});
    out.push_back({"capsule X", std::make_unique<btCapsuleShapeX>(0.3f, 2.0f)});
    // With no height between its caps this capsule is as round as a sphere: its axis segment has
    // zero length, the degenerate case for any closest-point sum along that axis.
    out.push_back({"round capsule", std::make_unique<btCapsuleShapeZ>(0.25f, 0.0f)});
    out.push_back({"box", std::make_unique<btBoxShape>(btVector3(1, 0.5f, 2))});
    out.push_back({"zone", std::make_unique<btBoxShape>(btVector3(6, 1, 6))});
    auto thin = std::make_unique<btBoxShape>(btVector3(2, 0.02f, 2));
    // The margin equals the half thickness, so the core inside the margin is flat while the outer
    // size stays the same.
    thin->setMargin(0.02f);
    out.push_back({"thin box", std::move(thin)});
    return out;
}

// The library's contact test, as the trigger pass ran it before: a contact at distance 0 or less.
// The distance comes back too, so that pairs at the very edge (where either answer is rounding)
// can be told apart.
struct Contact : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper*, int, int, const btCollisionObjectWrapper*,
                             int, int) override {
        nearest = std::min(nearest, cp.getDistance());
        return 0;
    }
    // Starts far off and only goes down, so each pair needs a fresh Contact. When the library
    // reports no point at all, the value stays huge and the pair counts as apart.
    btScalar nearest = BT_LARGE_FLOAT;
};

TEST(PrimitiveOverlap, DecidesTouchingAsTheLibrarysContactTestDoes) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &config);
    const std::vector<Shape> shapes = Shapes();
    const btQuaternion turnA(btVector3(0.3f, 1, 0.2f).normalized(), 0.7f), turnB(btVector3(1, 0.1f, -0.4f).normalized(), 1.9f);
    int touching = 0, apart = 0, edge = 0, boxPairs = 0;
    for (size_t i = 0; i < shapes.size(); ++i) {
        for (size_t j = 0; j < shapes.size(); ++j) {
            const Shape& a = shapes[i];
            const Shape& b = shapes[j];
            // B at points on a fan of directions around A, from deep inside to well apart.
            for (int k = 0; k < 60; ++k) {
                // Heights are evenly spaced and miss the poles: k = 0 gives a cosine of 0.983 and
                // k = 59 gives -0.983.
                const float u = static_cast<float>(k) * 2.399963f, v = std::acos(1.0f - 2.0f * (static_cast<float>(k) + 0.5f) / 60.0f);
                const btVector3 dir(std::sin(v) * std::cos(u), std::cos(v), std::sin(v) * std::sin(u));
                for (float reach = 0; reach < 8.0f; reach += 0.23f) {
                    const btTransform poseA(turnA, btVector3(1, 2, 3));
                    const btTransform poseB(k % 2 ? turnB : btQuaternion::getIdentity(), poseA.getOrigin() + dir * reach);
                    const auto answer = PrimitiveOverlap::Test(*a.shape, poseA, *b.shape, poseB);
                    const bool boxes = a.shape->getShapeType() == BOX_SHAPE_PROXYTYPE && b.shape->getShapeType() == BOX_SHAPE_PROXYTYPE;
                    // Stops the test on a mismatch, because the comparison below would read
                    // Library as apart.
                    ASSERT_EQ(answer == PrimitiveOverlap::Answer::Library, boxes) << a.name << " / " << b.name;
                    if (boxes) {
                        ++boxPairs;
                        continue;
                    }
                    btCollisionObject oa, ob;
                    oa.setCollisionShape(a.shape.get());
                    oa.setWorldTransform(poseA);
                    ob.setCollisionShape(b.shape.get());
                    ob.setWorldTransform(poseB);
                    Contact contact;
                    world.contactPairTest(&oa, &ob, contact);
                    // A distance of 0.00005 is skipped, while -0.002 counts as touching. The cap
                    // on edge at the end keeps this band from swallowing real disagreements.
                    if (std::abs(contact.nearest) < 1e-4f) {
                        ++edge;
                        continue;
                    }
                    const bool expected = contact.nearest <= 0;
                    EXPECT_EQ(answer == PrimitiveOverlap::Answer::Touching, expected)
                        << a.name << " / " << b.name << " direction " << k << " at " << reach << ", library distance "
                        << contact.nearest;
                    ++(expected ? touching : apart);
                }
            }
        }
    }
    EXPECT_GT(touching, 2000);
    EXPECT_GT(apart, 2000);
    EXPECT_GT(boxPairs, 0);
    EXPECT_LT(edge, 20);
}

// Both shapes sit at the origin and overlap, yet Touching is not accepted: the kind of either
// argument alone must send the pair back.
TEST(PrimitiveOverlap, LeavesOtherShapesToTheLibrary) {
    btCylinderShape cylinder(btVector3(1, 1, 1));
    btSphereShape sphere(1);
    EXPECT_EQ(PrimitiveOverlap::Test(cylinder, btTransform::getIdentity(), sphere, btTransform::getIdentity()),
              PrimitiveOverlap::Answer::Library);
    EXPECT_EQ(PrimitiveOverlap::Test(sphere, btTransform::getIdentity(), cylinder, btTransform::getIdentity()),
              PrimitiveOverlap::Answer::Library);
}

}  // namespace
