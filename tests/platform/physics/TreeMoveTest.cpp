/*
 * Keeps two identical worlds in step, one moved by Bullet's updateSingleAabb and the other by
 * TreeMove::Update, and compares their broadphases after each round of moves. Update is handed the
 * shape's box by its caller, while the library works it out itself. Pointers differ between the
 * two worlds, so trees and lists are compared by the index of the object they lead to, which holds
 * because both scenes add the same objects in the same order. A second test checks that
 * CapsuleExtent rebuilds a capsule's box from its position.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "BulletTestWorld.h"

#include "platform/physics/TreeMove.h"

using Engine::TreeMove;

namespace {

// Compares bytes, not values: this tells -0 from +0 and lets a NaN match the same NaN, which ==
// would not, and the moves below do feed in a NaN. The fourth, unused component is left out.
bool SameBits(const btVector3& a, const btVector3& b) { return std::memcmp(&a, &b, 3 * sizeof(btScalar)) == 0; }

// Capsules on each axis, boxes and spheres, an outsized box on a moving object and one on a still
// one, in the broadphase set up as the physics world's is (or one that collides as it goes).
struct Scene : BulletTestWorld {
    // The fixed seed makes any two scenes alike in shapes, places and order, which the comparison
    // by index relies on.
    explicit Scene(bool deferred) {
        // Has to be set before the first Add, because the broadphase already reads it when a proxy
        // is created.
        broadphase.m_deferedcollide = deferred;
        std::mt19937 rng(3);
        std::uniform_real_distribution<float> pos(-15.0f, 15.0f), size(0.2f, 2.0f);
        for (int i = 0; i < 24; ++i) {
            switch (i % 5) {
                case 0: shapes.push_back(std::make_unique<btCapsuleShape>(size(rng), size(rng))); break;
                case 1: shapes.push_back(std::make_unique<btCapsuleShapeX>(size(rng), size(rng))); break;
                case 2: shapes.push_back(std::make_unique<btCapsuleShapeZ>(size(rng), size(rng))); break;
                case 3: shapes.push_back(std::make_unique<btBoxShape>(btVector3(size(rng), size(rng), size(rng)))); break;
                default: shapes.push_back(std::make_unique<btSphereShape>(size(rng))); break;
            }
            Add(btVector3(pos(rng), pos(rng) * 0.1f, pos(rng)), true);
        }
        // Twice 2e6 is a width of 4e6, whose square of 1.6e13 is over the 1e12 limit that
        // updateSingleAabb sets for objects that are not static. Static ones skip that check,
        // hence one box of each sort.
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(2e6f, 1, 1)));
        Add(btVector3(0, 0, 0), false);
        shapes.push_back(std::make_unique<btBoxShape>(btVector3(2e6f, 1, 1)));
        Add(btVector3(0, 5, 0), true);
    }
    // Uses the shape pushed last, so the shape must go in first, and the two vectors then share
    // their indices. The world keeps a bare pointer, which stays good while objects grows because
    // each object has its own allocation.
    void Add(const btVector3& at, bool still) {
        auto o = std::make_unique<btCollisionObject>();
        o->setCollisionShape(shapes.back().get());
        // A new btCollisionObject is flagged static, so a still one needs no call and clearing the
        // flags makes a moving one.
        if (!still) o->setCollisionFlags(0);
        // Must come before the object is added, as the world computes the first box from this
        // pose.
        o->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        world.addCollisionObject(o.get());
        objects.push_back(std::move(o));
    }
    // Turns a proxy, or the data of a tree leaf, into an index that means the same in both scenes;
    // -1 if no object owns it.
    int IndexOf(const void* proxy) const {
        for (size_t i = 0; i < objects.size(); ++i) {
            if (objects[i]->getBroadphaseHandle() == proxy) return static_cast<int>(i);
        }
        return -1;
    }
};

// Walks both trees side by side, child by child, so the same leaves in another arrangement fail
// too. A failed assertion leaves only the current call, which is enough to keep it from following
// a null node.
void ExpectSameTree(const Scene& a, const btDbvtNode* x, const Scene& b, const btDbvtNode* y, const char* what) {
    ASSERT_EQ(x == nullptr, y == nullptr) << what;
    if (!x) return;
    ASSERT_EQ(x->isleaf(), y->isleaf()) << what;
    EXPECT_TRUE(SameBits(x->volume.Mins(), y->volume.Mins())) << what;
    EXPECT_TRUE(SameBits(x->volume.Maxs(), y->volume.Maxs())) << what;
    // A leaf's data shares its storage with childs, so a leaf has to return before the children
    // are read.
    if (x->isleaf()) {
        EXPECT_EQ(a.IndexOf(x->data), b.IndexOf(y->data)) << what;
        return;
    }
    ExpectSameTree(a, x->childs[0], b, y->childs[0], what);
    ExpectSameTree(a, x->childs[1], b, y->childs[1], what);
}

std::vector<int> StageList(const Scene& s, int stage) {
    std::vector<int> out;
    // links[1] leads to the next proxy. The order is kept in the result, so two lists with the
    // same members in another order do not match.
    for (const btDbvtProxy* p = s.broadphase.m_stageRoots[stage]; p; p = p->links[1]) out.push_back(s.IndexOf(p));
    return out;
}

// Everything of the broadphase that a later update, query or collide pass reads.
void ExpectSameState(const Scene& a, const Scene& b, const char* what) {
    for (size_t i = 0; i < a.objects.size(); ++i) {
        const auto* p = static_cast<const btDbvtProxy*>(a.objects[i]->getBroadphaseHandle());
        const auto* q = static_cast<const btDbvtProxy*>(b.objects[i]->getBroadphaseHandle());
        EXPECT_TRUE(SameBits(p->m_aabbMin, q->m_aabbMin)) << what << " " << i;
        EXPECT_TRUE(SameBits(p->m_aabbMax, q->m_aabbMax)) << what << " " << i;
        EXPECT_EQ(p->stage, q->stage) << what << " " << i;
        EXPECT_EQ(a.objects[i]->getActivationState(), b.objects[i]->getActivationState()) << what << " " << i;
    }
    for (int set = 0; set < 2; ++set) {
        EXPECT_EQ(a.broadphase.m_sets[set].m_leaves, b.broadphase.m_sets[set].m_leaves) << what;
        ExpectSameTree(a, a.broadphase.m_sets[set].m_root, b, b.broadphase.m_sets[set].m_root, what);
    }
    // Runs up to and including STAGECOUNT, because the list at that index holds the proxies of the
    // fixed set.
    for (int stage = 0; stage <= btDbvtBroadphase::STAGECOUNT; ++stage)
        EXPECT_EQ(StageList(a, stage), StageList(b, stage)) << what << " stage " << stage;
    EXPECT_EQ(a.broadphase.m_updates_call, b.broadphase.m_updates_call) << what;
    EXPECT_EQ(a.broadphase.m_updates_done, b.broadphase.m_updates_done) << what;
    EXPECT_EQ(a.broadphase.m_stageCurrent, b.broadphase.m_stageCurrent) << what;
    EXPECT_EQ(a.broadphase.m_needcleanup, b.broadphase.m_needcleanup) << what;
    EXPECT_EQ(a.broadphase.getOverlappingPairCache()->getNumOverlappingPairs(),
              b.broadphase.getOverlappingPairCache()->getNumOverlappingPairs())
        << what;
}

// Random moves of every kind, each applied to one scene through the library's update and to the
// other through ours, with the library's collide pass now and then (which moves still proxies to
// its fixed set and reorders its stage lists): the two broadphases stay the same bit for bit.
TEST(TreeMove, LeavesTheBroadphaseAsTheLibrarysUpdateDoes) {
    // With deferred off, a move that changes a leaf looks for new pairs at once instead of leaving
    // them to the collide pass, so both paths through an update are covered.
    for (const bool deferred : {true, false}) {
        Scene library(deferred), ours(deferred);
        std::mt19937 rng(deferred ? 9 : 10);
        std::uniform_real_distribution<float> unit(-1.0f, 1.0f), angle(0.0f, 6.2831853f);
        std::uniform_int_distribution<int> kind(0, 9);
        size_t keptInLeaf = 0, leftLeaf = 0;
        for (int step = 0; step < 400; ++step) {
            for (size_t i = 0; i < library.objects.size(); ++i) {
                // Read from one scene and written to both, so the two never drift apart in pose.
                btTransform t = library.objects[i]->getWorldTransform();
                const btVector3 dir(unit(rng), unit(rng) * 0.2f, unit(rng));
                switch (kind(rng)) {
                    case 0: case 1: case 2: t.setOrigin(t.getOrigin() + dir * 0.01f); break;  // within the leaf
                    case 3: case 4: t.setOrigin(t.getOrigin() + dir * 0.3f); break;           // out of it, still near
                    case 5: t.setOrigin(btVector3(unit(rng), unit(rng), unit(rng)) * 40.0f); break;  // far away
                    case 6: t.setRotation(btQuaternion(btVector3(0, 1, 0), angle(rng))); break;
                    case 7: t.setRotation(btQuaternion(btVector3(unit(rng), 1, unit(rng)).normalized(), angle(rng))); break;
                    case 8: break;  // the same pose again
                    default:
                        // Object 3 gets a NaN position if this kind is drawn for it on step 0, 97,
                        // 194, 291 or 388. Small moves and turns leave it NaN; a far move or a
                        // later draw of this kind brings it back.
                        if (step % 97 == 0 && i == 3) t.setOrigin(btVector3(std::nanf(""), 0, 0));
                        else if (std::isnan(t.getOrigin().x())) t.setOrigin(btVector3(1, 0, 1));
                        break;
                }
                library.objects[i]->setWorldTransform(t);
                ours.objects[i]->setWorldTransform(t);
                btVector3 lo, hi;
                ours.objects[i]->getCollisionShape()->getAabb(t, lo, hi);
                {
                    // Has to be worked out before the update below, which may replace the leaf's
                    // volume. The box is widened by the contact threshold as the library does, and
                    // a proxy in the fixed set never counts as kept, since an update moves it to
                    // the other tree.
                    const auto* p = static_cast<const btDbvtProxy*>(library.objects[i]->getBroadphaseHandle());
                    const btVector3 d(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
                    const bool kept = p->stage != btDbvtBroadphase::STAGECOUNT &&
                                      p->leaf->volume.Contain(btDbvtVolume::FromMM(lo - d, hi + d));
                    (kept ? keptInLeaf : leftLeaf) += 1;
                }
                library.world.updateSingleAabb(library.objects[i].get());
                TreeMove::Update(ours.world, ours.broadphase, *ours.objects[i], lo, hi);
            }
            // Six rounds of moves pile up before the first pass and seven before each later one,
            // so updates meet proxies in different stages and in both sets.
            if (step % 7 == 6) {
                library.broadphase.calculateOverlappingPairs(&library.dispatcher);
                ours.broadphase.calculateOverlappingPairs(&ours.dispatcher);
            }
            ExpectSameState(library, ours, deferred ? "deferred" : "colliding");
            // Assertions in the helpers end only the helper, so the test stops here at the first
            // step where the scenes differ.
            if (::testing::Test::HasFailure()) return;
        }
        // Both ways were taken often: moves kept in their leaf, and moves out of it.
        EXPECT_GT(keptInLeaf, 2000u);
        // Each mode makes 400 x 26 = 10400 moves, so either way must take about a fifth of them.
        EXPECT_GT(leftLeaf, 2000u);
        // The outsized moving box was refused, the still one taken.
        EXPECT_EQ(library.objects[24]->getActivationState(), DISABLE_SIMULATION);
        // Objects 24 and 25 are the two outsized boxes. Reading the library's scene is enough, as
        // the state check has already matched the activation states of both.
        EXPECT_NE(library.objects[25]->getActivationState(), DISABLE_SIMULATION);
    }
}

// A capsule's box is its position less and plus the extent, bit for bit as its own getAabb gives
// it, on each axis, turned every way, at quarter turns (exact zeros, signed) and far out.
TEST(TreeMove, CapsuleExtentGivesTheCapsulesOwnBox) {
    std::vector<std::unique_ptr<btCapsuleShape>> capsules;
    capsules.push_back(std::make_unique<btCapsuleShape>(0.5f, 1.0f));
    capsules.push_back(std::make_unique<btCapsuleShapeX>(0.3f, 2.5f));
    capsules.push_back(std::make_unique<btCapsuleShapeZ>(1.7f, 0.0f));
    capsules.push_back(std::make_unique<btCapsuleShape>(0.35f, 1.1f));
    // Scales radius and height by different factors, so an extent that ignored the scaling or
    // mixed up the two would not match.
    capsules.back()->setLocalScaling(btVector3(1.5f, 0.5f, 1.5f));
    std::vector<btQuaternion> turns = {btQuaternion::getIdentity(), btQuaternion(0, 0, 0, -1),
                                       btQuaternion(btVector3(0, 1, 0), SIMD_HALF_PI),
                                       btQuaternion(btVector3(1, 0, 0), SIMD_PI),
                                       btQuaternion(btVector3(0, 0, 1), -SIMD_HALF_PI)};
    std::mt19937 rng(4);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f), angle(0.0f, 6.2831853f);
    for (int i = 0; i < 300; ++i) {
        // The y part stays between 0.5 and 2.5, so the axis never comes near zero length before it
        // is normalized.
        turns.emplace_back(btVector3(unit(rng), unit(rng) + 1.5f, unit(rng)).normalized(), angle(rng));
    }
    // Around 3e5 a float moves in steps of 0.03125, so the far origin shows whether position and
    // extent are combined with the same rounding, while those near zero show the extent's own last
    // bits.
    const btVector3 origins[] = {{0, 0, 0}, {-3.25f, 1, 7.5f}, {1e5f, -2e4f, 3e5f}, {1e-7f, -1e-7f, 0}};
    for (const auto& capsule : capsules) {
        for (const btQuaternion& q : turns) {
            for (const btVector3& at : origins) {
                const btTransform pose(q, at);
                btVector3 lo, hi;
                capsule->getAabb(pose, lo, hi);
                // Takes the basis without the origin, so one extent has to serve for each position
                // tried with that turn.
                const btVector3 e = TreeMove::CapsuleExtent(*capsule, pose.getBasis());
                EXPECT_TRUE(SameBits(at - e, lo)) << capsule->getUpAxis() << " " << q.w();
                EXPECT_TRUE(SameBits(at + e, hi)) << capsule->getUpAxis() << " " << q.w();
            }
        }
    }
}

}  // namespace
