/*
 * Puts the same rays to ShapeRayMemo::RayTest and to Bullet's rayTestSingle and requires equal
 * answers. Library and Remembered start from identical callbacks and boil the result down to an
 * Answer, which ExpectSame compares. Since the library side keeps nothing between calls, it can be
 * asked afresh at any point for the right answer. The tests differ in what the memo already holds:
 * the same query, an answer from before the body or query changed, or the answers of hundreds of
 * other bodies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include "platform/physics/ShapeRayMemo.h"

using Engine::ShapeRayMemo;

namespace {

// What a ray callback holds after a cast. Without a hit, fraction is still the limit the cast was
// started with, and normal and point carry no meaning.
struct Answer {
    bool hit = false;
    btScalar fraction = 1;
    btVector3 normal{0, 0, 0}, point{0, 0, 0};
    const btCollisionObject* object = nullptr;
};

// A closest below 1 plays the part of a hit already found on another object, so only nearer hits
// count. On the 12 long head-on ray, 0.4 leaves the first 4.8 units, which end at 1.2 from the
// centre, short of the sphere of radius 0.5: a miss.
btCollisionWorld::ClosestRayResultCallback Callback(const btVector3& from, const btVector3& to, btScalar closest, int flags) {
    btCollisionWorld::ClosestRayResultCallback cb(from, to);
    cb.m_closestHitFraction = closest;
    cb.m_flags = static_cast<unsigned>(flags);
    return cb;
}

Answer Read(const btCollisionWorld::ClosestRayResultCallback& cb) {
    return {cb.m_collisionObject != nullptr, cb.m_closestHitFraction, cb.m_hitNormalWorld, cb.m_hitPointWorld,
            cb.m_collisionObject};
}

// The ray goes in as two transforms with no rotation, of which the origins are its ends. Shape and
// pose are read from the object at the time of the call, so a changed body gives a changed answer.
Answer Library(btCollisionObject& object, const btVector3& from, const btVector3& to, btScalar closest, int flags) {
    auto cb = Callback(from, to, closest, flags);
    btTransform a = btTransform::getIdentity(), b = btTransform::getIdentity();
    a.setOrigin(from);
    b.setOrigin(to);
    btCollisionWorld::rayTestSingle(a, b, &object, object.getCollisionShape(), object.getWorldTransform(), cb);
    return Read(cb);
}

// State lives in the memo passed in, so the caller decides whether this is a first ask or a
// repeated one.
Answer Remembered(ShapeRayMemo& memo, btCollisionObject& object, const btVector3& from, const btVector3& to,
                  btScalar closest, int flags) {
    auto cb = Callback(from, to, closest, flags);
    memo.RayTest(from, to, object, cb);
    return Read(cb);
}

// Bit for bit: the memo stands in for the library, so nothing may round differently.
void ExpectSame(const Answer& a, const Answer& b, const std::string& what) {
    EXPECT_EQ(a.hit, b.hit) << what;
    // Compared on a miss too: the memo has to leave the callback's starting limit as it was.
    EXPECT_EQ(a.fraction, b.fraction) << what;
    EXPECT_EQ(a.object, b.object) << what;
    // The callback leaves its point and normal unset without a hit.
    if (!a.hit || !b.hit) return;
    // Goes by component because btVector3 carries a fourth value that is no part of the answer,
    // and its own == would compare that as well.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(a.normal[i], b.normal[i]) << what;
        EXPECT_EQ(a.point[i], b.point[i]) << what;
    }
}

// The maker is a plain function pointer, so its lambdas can capture nothing and each call builds a
// new shape.
struct Case {
    const char* what;
    std::unique_ptr<btCollisionShape> (*make)();
};

// The cylinder goes through the same comparison as the rest, so a shape the memo does not keep
// must still get the library's answer on both asks.
std::vector<Case> Shapes() {
    return {
        {"sphere", [] { return std::unique_ptr<btCollisionShape>(new btSphereShape(0.5f)); }},
        {"capsule Y", [] { return std::unique_ptr<btCollisionShape>(new btCapsuleShape(0.4f, 1.2f)); }},
        {"capsule X", [] { return std::unique_ptr<btCollisionShape>(new btCapsuleShapeX(0.4f, 1.2f)); }},
        {"capsule Z", [] { return std::unique_ptr<btCollisionShape>(new btCapsuleShapeZ(0.4f, 1.2f)); }},
        {"box", [] { return std::unique_ptr<btCollisionShape>(new btBoxShape(btVector3(0.6f, 1.0f, 0.4f))); }},
        {"cylinder (not remembered)", [] { return std::unique_ptr<btCollisionShape>(new btCylinderShape(btVector3(0.5f, 1, 0.5f))); }},
    };
}

struct Ray {
    const char* what;
    btVector3 from, to;  // from the shape's centre, in world axes
};

// Mostly rays that start inside, as an aim from within the body does; a few from outside.
std::vector<Ray> Rays() {
    return {
        {"from the centre out", {0, 0, 0}, {6, 0.2f, 0.1f}},
        {"from inside upwards", {0.1f, 0.3f, 0.05f}, {0.4f, 9, 0.2f}},
        {"from inside across", {0.05f, 0.5f, -0.1f}, {-7, 0.4f, 5}},
        {"from near the skin", {0.35f, 0.1f, 0}, {8, 0.1f, 0.3f}},
        {"head-on from outside", {6, 0.1f, 0.05f}, {-6, 0.1f, 0.05f}},
        {"head-on from above", {0.05f, 6, 0.1f}, {0.05f, -6, 0.1f}},
        {"head-on along z", {0.1f, 0.1f, 6}, {0.1f, 0.1f, -6}},
        {"slanted onto it", {4, 3, -3}, {-3, -2, 2}},
        {"missing outside", {-5, 4, 0}, {5, 4, 0}},
    };
}

// Selects Bullet's GJK convex cast. With the bit clear rayTestSingle uses its sub-simplex cast,
// which can round differently, so the flags are part of what an answer depends on.
constexpr int kFlags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;

TEST(ShapeRayMemo, GivesTheLibrarysAnswerFirstAndAgain) {
    int hits = 0, misses = 0;
    for (const Case& c : Shapes()) {
        auto shape = c.make();
        btCollisionObject object;
        object.setCollisionShape(shape.get());
        object.setWorldTransform(btTransform(btQuaternion(btVector3(0.2f, 1, 0.1f).normalized(), 0.6f), btVector3(2, 0.5f, -1)));
        // One memo serves all rays and limits of a shape, so each ask after the first meets
        // entries for the same object that belong to other queries.
        ShapeRayMemo memo;
        for (const Ray& r : Rays()) {
            const btVector3 from = object.getWorldTransform().getOrigin() + r.from;
            const btVector3 to = object.getWorldTransform().getOrigin() + r.to;
            // The three asks differ in nothing but the limit. A hit found under limit 1 may lie
            // beyond 0.02 and must then not be handed out again.
            for (const btScalar closest : {btScalar(1), btScalar(0.4f), btScalar(0.02f)}) {
                const std::string what = std::string(c.what) + ", " + r.what + ", nearest " + std::to_string(closest);
                const Answer expected = Library(object, from, to, closest, kFlags);
                ExpectSame(Remembered(memo, object, from, to, closest, kFlags), expected, what + " (first)");
                ExpectSame(Remembered(memo, object, from, to, closest, kFlags), expected, what + " (again)");
                (expected.hit ? hits : misses)++;
            }
        }
    }
    // A check only if the library hits and misses in good measure.
    EXPECT_GT(hits, 10);
    EXPECT_GT(misses, 10);
}

// After each change the same ray is asked again of a memo that holds the old answer: it must not
// be given back.
TEST(ShapeRayMemo, AnswersAgainAfterTheBodyOrTheQueryChanges) {
    // Gets everything an answer depends on by reference, and each entry alters one thing, so a
    // failure names the input that went unnoticed.
    struct Change {
        const char* what;
        void (*apply)(btCollisionObject& object, btCapsuleShape& shape, btScalar& closest, int& flags);
    };
    const std::vector<Change> changes = {
        {"moved a little", [](btCollisionObject& o, btCapsuleShape&, btScalar&, int&) {
             btTransform t = o.getWorldTransform();
             t.setOrigin(t.getOrigin() + btVector3(0.05f, 0, 0.02f));
             o.setWorldTransform(t);
         }},
        {"turned", [](btCollisionObject& o, btCapsuleShape&, btScalar&, int&) {
             btTransform t = o.getWorldTransform();
             t.setRotation(btQuaternion(btVector3(1, 0, 0), 1.2f));
             o.setWorldTransform(t);
         }},
        {"scaled", [](btCollisionObject&, btCapsuleShape& s, btScalar&, int&) { s.setLocalScaling(btVector3(0.3f, 0.5f, 0.3f)); }},
        {"margin changed", [](btCollisionObject&, btCapsuleShape& s, btScalar&, int&) { s.setMargin(0.1f); }},
        {"nearer hit already found", [](btCollisionObject&, btCapsuleShape&, btScalar& c, int&) { c = 0.01f; }},
        {"other cast asked for", [](btCollisionObject&, btCapsuleShape&, btScalar&, int& f) { f = 0; }},
    };
    int differed = 0;
    for (const Change& change : changes) {
        for (const Ray& r : Rays()) {
            // Shape, object and memo are new for each ray, as a scaling or margin set by one
            // change would otherwise carry over to the next.
            btCapsuleShape shape(0.4f, 1.2f);
            btCollisionObject object;
            object.setCollisionShape(&shape);
            object.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(1, 0.9f, 3)));
            ShapeRayMemo memo;
            // The ends are fixed in the world before the change, so moving the body does not take
            // the ray along.
            const btVector3 from = btVector3(1, 0.9f, 3) + r.from, to = btVector3(1, 0.9f, 3) + r.to;
            btScalar closest = 1;
            int flags = kFlags;
            // Fills the memo. The change has to come after this and before the library is asked,
            // or there would be no outdated answer to catch.
            const Answer before = Remembered(memo, object, from, to, closest, flags);
            change.apply(object, shape, closest, flags);
            const Answer expected = Library(object, from, to, closest, flags);
            ExpectSame(Remembered(memo, object, from, to, closest, flags), expected,
                       std::string(change.what) + ", " + r.what);
            // Where hit and fraction stay the same, an outdated answer could pass for a new one,
            // so only the cases that differ count as proof.
            if (before.hit != expected.hit || before.fraction != expected.fraction) ++differed;
        }
    }
    // The changes must matter to the answers, or the test shows nothing.
    EXPECT_GT(differed, 6);
}

TEST(ShapeRayMemo, KeepsOneAnswerPerObjectWhenManyAsk) {
    // More bodies than the memo has room for, each asked twice in turn: entries pushed out are
    // asked of the library again, never mixed up with another body's.
    std::vector<std::unique_ptr<btCapsuleShape>> shapes;
    std::vector<std::unique_ptr<btCollisionObject>> objects;
    // Lays the bodies out in 15 rows of 40, one unit apart: body 85 stands at x = 5, z = 2, where
    // 85 / 40 drops its remainder. With a radius of 0.4 none overlap.
    for (int i = 0; i < 600; ++i) {
        shapes.push_back(std::make_unique<btCapsuleShape>(0.4f, 1.2f));
        objects.push_back(std::make_unique<btCollisionObject>());
        objects.back()->setCollisionShape(shapes.back().get());
        objects.back()->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(static_cast<float>(i % 40), 0.9f, static_cast<float>(i / 40))));
    }
    ShapeRayMemo memo;
    // The second pass begins only after all 600 have been asked, so 599 other bodies come between
    // the two asks of any one.
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < objects.size(); ++i) {
            btCollisionObject& o = *objects[i];
            const btVector3 from = o.getWorldTransform().getOrigin() + btVector3(0.1f, 0.2f, 0);
            // The slope varies with the index, so neighbours ask different rays: body 7 rises by
            // 0.2 and body 8 by 0.3.
            const btVector3 to = from + btVector3(3, 0.1f * static_cast<float>(i % 5), 1);
            ExpectSame(Remembered(memo, o, from, to, 1, kFlags), Library(o, from, to, 1, kFlags),
                       "body " + std::to_string(i) + " pass " + std::to_string(pass));
        }
    }
}

}  // namespace
