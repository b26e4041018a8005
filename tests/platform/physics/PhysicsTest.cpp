#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <cmath>
#include <optional>
#include <random>
#include <vector>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/ITriggerReceiver.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "support/TestWorld.h"

using Engine::BoxCollider;
using Engine::CapsuleCollider;
using Engine::CharacterController;
using Engine::Collider;
using Engine::CollisionFlags;
using Engine::GameObject;
using Engine::LayerMask;
using Engine::MeshCollider;
using Engine::Physics;
using Engine::QueryTriggerInteraction;
using Engine::RaycastHit;
using Engine::SphereCollider;

namespace {

constexpr float kTol = 1e-3f;

GameObject* Make(const std::string& name, glm::vec3 pos, const char* layer = "Default") {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(pos);
    go->SetLayer(LayerMask::NameToLayer(layer));
    return go;
}
BoxCollider* Box(const std::string& name, glm::vec3 pos, glm::vec3 size, const char* layer = "Default") {
    auto* c = Make(name, pos, layer)->AddComponent<BoxCollider>();
    c->SetSize(size);
    return c;
}
SphereCollider* Sphere(const std::string& name, glm::vec3 pos, float r, const char* layer = "Default") {
    auto* c = Make(name, pos, layer)->AddComponent<SphereCollider>();
    c->SetRadius(r);
    return c;
}

std::string NameOf(const RaycastHit& h) { return h.gameObject() ? h.gameObject()->name() : "<none>"; }

void ExpectVec(glm::vec3 actual, glm::vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, kTol) << what;
    EXPECT_NEAR(actual.y, expected.y, kTol) << what;
    EXPECT_NEAR(actual.z, expected.z, kTol) << what;
}

// Floor, a wall ahead (+z), an enemy ball to the right (+x), a trigger zone to the left, a
// player capsule behind and a two-triangle mesh panel far right.
class PhysicsScene : public ::testing::Test {
protected:
    void SetUp() override {
        floor = Box("Floor", {0, -0.5f, 0}, {20, 1, 20}, "Static");
        wall = Box("Wall", {0, 1, 5}, {2, 2, 1});
        ball = Sphere("Ball", {3, 1, 0}, 0.5f, "Enemy");
        zone = Box("Zone", {-3, 1, 0}, {2, 2, 2});
        zone->SetIsTrigger(true);
        auto* cap = Make("Player", {0, 1, -4}, "Player")->AddComponent<CapsuleCollider>();
        player = cap;
        panel = Make("Panel", {6, 0, 0})->AddComponent<MeshCollider>();
        panel->SetMesh({{0, 0, -1}, {0, 0, 1}, {0, 2, 1}, {0, 2, -1}}, {0, 1, 2, 0, 2, 3});
    }
    Testing::TestWorld tw;
    BoxCollider* floor = nullptr;
    BoxCollider* wall = nullptr;
    SphereCollider* ball = nullptr;
    BoxCollider* zone = nullptr;
    CapsuleCollider* player = nullptr;
    MeshCollider* panel = nullptr;
};

}  // namespace

TEST_F(PhysicsScene, RaycastReportsTheFirstHitWithPointNormalAndDistance) {
    struct Case {
        const char* what;
        glm::vec3 origin, dir;
        float maxDistance;
        int32_t mask;
        QueryTriggerInteraction triggers;
        const char* hit;  // nullptr: no hit
        float distance;
        glm::vec3 point, normal;
    };
    const auto Q = QueryTriggerInteraction::UseGlobal;
    const int32_t all = Physics::DefaultRaycastLayers;
    const Case cases[] = {
        {"down onto the floor", {0, 5, 0}, {0, -1, 0}, Physics::Infinity, all, Q, "Floor", 5, {0, 0, 0}, {0, 1, 0}},
        {"ahead to the wall", {0, 1, 0}, {0, 0, 2}, 100, all, Q, "Wall", 4.5f, {0, 1, 4.5f}, {0, 0, -1}},
        {"wall beyond reach", {0, 1, 0}, {0, 0, 1}, 4.4f, all, Q, nullptr, 0, {}, {}},
        {"right to the ball", {0, 1, 0}, {1, 0, 0}, 100, all, Q, "Ball", 2.5f, {2.5f, 1, 0}, {-1, 0, 0}},
        // Steps no longer than a metre, as a bullet's each frame.
        {"short step into the ball", {2, 1, 0}, {1, 0, 0}, 0.6f, all, Q, "Ball", 0.5f, {2.5f, 1, 0}, {-1, 0, 0}},
        {"short step short of the ball", {2, 1, 0}, {1, 0, 0}, 0.4f, all, Q, nullptr, 0, {}, {}},
        {"ball masked out", {0, 1, 0}, {1, 0, 0}, 100, LayerMask::GetMask({"Default", "Player"}), Q, "Panel", 6,
         {6, 1, 0}, {-1, 0, 0}},
        {"left into the trigger", {0, 1, 0}, {-1, 0, 0}, 100, all, Q, "Zone", 2, {-2, 1, 0}, {1, 0, 0}},
        {"trigger ignored", {0, 1, 0}, {-1, 0, 0}, 100, all, QueryTriggerInteraction::Ignore, nullptr, 0, {}, {}},
        {"back to the capsule", {0, 1, 0}, {0, 0, -1}, 100, all, Q, "Player", 3.5f, {0, 1, -3.5f}, {0, 0, 1}},
        {"mesh from behind", {8, 1, 0}, {-1, 0, 0}, 100, LayerMask::GetMask({"Default"}), Q, "Panel", 2, {6, 1, 0},
         {1, 0, 0}},
    };
    for (const auto& c : cases) {
        RaycastHit hit;
        const bool got = Physics::Raycast(c.origin, c.dir, hit, c.maxDistance, c.mask, c.triggers);
        ASSERT_EQ(got, c.hit != nullptr) << c.what;
        if (!got) {
            EXPECT_FALSE(hit.collider) << c.what;
            continue;
        }
        EXPECT_EQ(NameOf(hit), c.hit) << c.what;
        EXPECT_NEAR(hit.distance, c.distance, kTol) << c.what;
        ExpectVec(hit.point, c.point, c.what);
        ExpectVec(hit.normal, c.normal, c.what);
    }
}

TEST_F(PhysicsScene, RaycastAllGivesOneHitPerColliderNearestFirst) {
    // The ray meets the panel on the diagonal shared by its two triangles: still one hit.
    auto hits = Physics::RaycastAll(Engine::Ray({-10, 1, 0}, {1, 0, 0}), 100);
    ASSERT_EQ(hits.size(), 3u);
    const std::array<std::pair<const char*, float>, 3> expected{{{"Zone", 6}, {"Ball", 12.5f}, {"Panel", 16}}};
    for (size_t i = 0; i < hits.size(); ++i) {
        EXPECT_EQ(NameOf(hits[i]), expected[i].first);
        EXPECT_NEAR(hits[i].distance, expected[i].second, kTol);
    }
    auto solid = Physics::RaycastAll({-10, 1, 0}, {1, 0, 0}, 14, Physics::DefaultRaycastLayers,
                                     QueryTriggerInteraction::Ignore);
    ASSERT_EQ(solid.size(), 1u);
    EXPECT_EQ(NameOf(solid[0]), "Ball");
}

TEST_F(PhysicsScene, LinecastStopsAtItsEnd) {
    RaycastHit hit;
    EXPECT_TRUE(Physics::Linecast({0, 1, 0}, {0, 1, 10}, hit));
    EXPECT_EQ(NameOf(hit), "Wall");
    EXPECT_NEAR(hit.distance, 4.5f, kTol);
    EXPECT_FALSE(Physics::Linecast({0, 1, 0}, {0, 1, 4.4f}));
    // Only the layers of the mask block the line.
    EXPECT_FALSE(Physics::Linecast({0, 1, 0}, {0, 1, 10}, LayerMask::GetMask({"Player", "Enemy"})));
}

TEST_F(PhysicsScene, SphereAndBoxCastsReportStartOverlapsFirstThenSweepHits) {
    auto right = Physics::SphereCastAll({0, 1, 0}, 0.5f, {1, 0, 0}, 100, LayerMask::GetMask({"Enemy", "Default"}));
    ASSERT_EQ(right.size(), 2u);
    EXPECT_EQ(NameOf(right[0]), "Ball");
    EXPECT_NEAR(right[0].distance, 2.0f, kTol);
    ExpectVec(right[0].point, {2.5f, 1, 0}, "sphere on ball");
    ExpectVec(right[0].normal, {-1, 0, 0}, "sphere on ball");
    EXPECT_EQ(NameOf(right[1]), "Panel");
    EXPECT_NEAR(right[1].distance, 5.5f, kTol);

    // Starting inside the ball and touching the floor: both at distance 0, point zero, normal
    // against the sweep, in the order the colliders were enabled.
    auto inside = Physics::SphereCastAll({3, 0.4f, 0}, 0.5f, {0, 0, 1}, 10);
    ASSERT_EQ(inside.size(), 2u);
    EXPECT_EQ(NameOf(inside[0]), "Floor");
    EXPECT_EQ(NameOf(inside[1]), "Ball");
    for (const auto& h : inside) {
        EXPECT_EQ(h.distance, 0.0f);
        EXPECT_EQ(h.point, glm::vec3(0.0f));
        ExpectVec(h.normal, {0, 0, -1}, "start overlap");
    }

    // Straight up without a length limit from below the floor meets the floor at once and nothing else.
    auto up = Physics::SphereCastAll({0, -0.5f, 0}, 0.2f, {0, 1, 0});
    ASSERT_EQ(up.size(), 1u);
    EXPECT_EQ(NameOf(up[0]), "Floor");

    auto box = Physics::BoxCastAll({0, 1, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, glm::quat(1, 0, 0, 0), 100);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(NameOf(box[0]), "Wall");
    EXPECT_NEAR(box[0].distance, 4.0f, kTol);
    ExpectVec(box[0].normal, {0, 0, -1}, "box on wall");
    EXPECT_NEAR(box[0].point.z, 4.5f, kTol);
    // Turned 90 degrees about y the same box is as deep; a longer box reaches the wall sooner.
    auto longBox = Physics::BoxCastAll({0, 1, 0}, {0.5f, 0.5f, 1.5f}, {0, 0, 1}, glm::quat(1, 0, 0, 0), 100);
    ASSERT_EQ(longBox.size(), 1u);
    EXPECT_NEAR(longBox[0].distance, 3.0f, kTol);
    auto turned = Physics::BoxCastAll({0, 1, 0}, {1.5f, 0.5f, 0.5f}, {0, 0, 1},
                                      glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)), 100);
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_NEAR(turned[0].distance, 3.0f, kTol);
}

TEST_F(PhysicsScene, OverlapBoxFillsTheCallersBufferInEnableOrderAndFilters) {
    std::array<Collider*, 100> buffer{};
    int32_t n = Physics::OverlapBoxNonAlloc({0, 0.5f, 0}, {4, 1, 6}, buffer);
    ASSERT_EQ(n, 5);
    const Collider* expected[] = {floor, wall, ball, zone, player};
    for (int32_t i = 0; i < n; ++i) EXPECT_EQ(buffer[static_cast<size_t>(i)], expected[i]) << i;

    n = Physics::OverlapBoxNonAlloc({0, 0.5f, 0}, {4, 1, 6}, buffer, glm::quat(1, 0, 0, 0),
                                    LayerMask::GetMask({"Player", "Enemy"}));
    ASSERT_EQ(n, 2);
    EXPECT_EQ(buffer[0], ball);
    EXPECT_EQ(buffer[1], player);
    EXPECT_EQ(Physics::OverlapBox({0, 0.5f, 0}, {4, 1, 6}, glm::quat(1, 0, 0, 0), Physics::AllLayers,
                                  QueryTriggerInteraction::Ignore)
                  .size(),
              4u);
    // A box touching nothing but air.
    EXPECT_TRUE(Physics::OverlapBox({0, 10, 0}, {1, 1, 1}).empty());

    // More colliders than the buffer holds are cut at its size.
    for (int i = 0; i < 120; ++i) Sphere("S" + std::to_string(i), {-8.0f + 0.1f * static_cast<float>(i), 5, 8}, 0.2f);
    n = Physics::OverlapBoxNonAlloc({-2, 5, 8}, {7, 1, 1}, buffer);
    EXPECT_EQ(n, 100);
    EXPECT_EQ(buffer[0]->gameObject()->name(), "S0");
}

TEST_F(PhysicsScene, ClosestPointOnEachShapeAndInsidePointsStay) {
    struct Case {
        const char* what;
        const Collider* collider;
        glm::vec3 point, expected;
    };
    const Case cases[] = {
        {"box face", wall, {0, 1, 0}, {0, 1, 4.5f}},
        {"box corner", wall, {5, 5, 10}, {1, 2, 5.5f}},
        {"inside box", wall, {0.5f, 1, 5}, {0.5f, 1, 5}},
        {"sphere", ball, {3, 5, 0}, {3, 1.5f, 0}},
        {"inside sphere", ball, {3.1f, 1, 0}, {3.1f, 1, 0}},
        {"capsule side", player, {2, 1.2f, -4}, {0.5f, 1.2f, -4}},
        {"capsule cap", player, {0, 5, -4}, {0, 2, -4}},
        {"mesh panel", panel, {7, 1, 3}, {6, 1, 1}},
    };
    for (const auto& c : cases) ExpectVec(c.collider->ClosestPoint(c.point), c.expected, c.what);
    // At another pose: the wall box moved to the origin.
    ExpectVec(Physics::ClosestPoint({0, 0, -3}, *wall, {0, 0, 0}, glm::quat(1, 0, 0, 0)), {0, 0, -0.5f}, "posed");
}

TEST_F(PhysicsScene, CollidersFollowTheirTransformsScaleAndLayer) {
    RaycastHit hit;
    wall->transform()->SetPosition({0, 1, 8});
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 7.5f, kTol);
    wall->transform()->SetLocalScale({1, 1, 3});  // 3 units deep now
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 6.5f, kTol);
    // A child collider follows its parent.
    auto* child = Sphere("Child", {0, 0, 0}, 0.5f);
    child->transform()->SetParent(ball->transform(), false);
    child->transform()->SetLocalPosition({0, 2, 0});
    ASSERT_TRUE(Physics::Raycast({3, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(NameOf(hit), "Child");
    EXPECT_NEAR(hit.distance, 6.5f, kTol);
    // Layers are read at query time.
    const int32_t enemies = LayerMask::GetMask({"Enemy"});
    EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 100, enemies));
    wall->gameObject()->SetLayer(LayerMask::NameToLayer("Enemy"));
    EXPECT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 100, enemies));
    // Without automatic syncing a moved collider is where it was until synced.
    Physics::SetAutoSyncTransforms(false);
    wall->transform()->SetPosition({0, 1, 20});
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 100, enemies));
    EXPECT_NEAR(hit.distance, 6.5f, kTol);
    Physics::SyncTransforms();
    ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit, 100, enemies));
    EXPECT_NEAR(hit.distance, 18.5f, kTol);
}

// Bodies are placed again only when their transform changed: a change that something else read
// first, a grandparent's move and a new centre still reach the query.
TEST_F(PhysicsScene, BodiesFollowChangesReadElsewhereAncestorsAndCentres) {
    RaycastHit hit;
    auto* holder = Make("Holder", {0, 0, 0});
    auto* arm = Make("Arm", {0, 0, 0});
    arm->transform()->SetParent(holder->transform(), false);
    auto* tip = Sphere("Tip", {0, 0, 0}, 0.5f, "Enemy");
    tip->transform()->SetParent(arm->transform(), false);
    const int32_t enemies = LayerMask::GetMask({"Enemy"});
    const glm::vec3 down{0, -1, 0};
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, down, hit, 100, enemies));
    EXPECT_EQ(NameOf(hit), "Tip");
    struct Case {
        const char* what;
        void (*change)(GameObject* holder, SphereCollider* tip);
        glm::vec3 from;
        float distance;
    };
    const Case cases[] = {
        {"grandparent moved, tip read before the query",
         [](GameObject* h, SphereCollider* t) {
             h->transform()->SetPosition({-8, 0, 0});
             (void)t->transform()->position();
         },
         {-8, 10, 0}, 9.5f},
        {"own move read before the query",
         [](GameObject*, SphereCollider* t) {
             t->transform()->SetLocalPosition({0, 2, 0});
             (void)t->transform()->lossyScale();
         },
         {-8, 10, 0}, 7.5f},
        {"new centre", [](GameObject*, SphereCollider* t) { t->SetCenter({0, 4, 0}); }, {-8, 10, 0}, 3.5f},
    };
    for (const auto& c : cases) {
        c.change(holder, tip);
        ASSERT_TRUE(Physics::Raycast(c.from, down, hit, 100, enemies)) << c.what;
        EXPECT_EQ(NameOf(hit), "Tip") << c.what;
        EXPECT_NEAR(hit.distance, c.distance, kTol) << c.what;
    }
    // Still where the last change put it when nothing moved since.
    ASSERT_TRUE(Physics::Raycast({-8, 10, 0}, down, hit, 100, enemies));
    EXPECT_NEAR(hit.distance, 3.5f, kTol);
}

// A capsule's box is kept while it moves without turning: a turn, a new length and a new axis still
// reach the queries (a stale box would pass the capsule's new reach by).
TEST_F(PhysicsScene, CapsulesBoxFollowsItsMovesTurnsAndSize) {
    auto* log = Make("Log", {0, 1, 10}, "Enemy")->AddComponent<CapsuleCollider>();
    log->SetDirection(0);
    log->SetRadius(0.5f);
    log->SetHeight(4.0f);
    const int32_t enemies = LayerMask::GetMask({"Enemy"});
    const auto distanceDown = [enemies](glm::vec3 from) {
        for (const auto& h : Physics::RaycastAll(from, {0, -1, 0}, 100, enemies)) {
            if (NameOf(h) == "Log") return h.distance;
        }
        return -1.0f;
    };
    const glm::quat quarter = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0));
    struct Case {
        const char* what;
        void (*change)(CapsuleCollider* log, glm::quat quarter);
        glm::vec3 reached, passed;
    };
    const Case cases[] = {
        {"lying along x", [](CapsuleCollider*, glm::quat) {}, {1.4f, 10, 10}, {0, 10, 11.4f}},
        {"moved without turning", [](CapsuleCollider* c, glm::quat) { c->transform()->SetPosition({3, 1, 10}); },
         {4.4f, 10, 10}, {1.4f - 3.0f, 10, 10}},
        {"turned a quarter, along z", [](CapsuleCollider* c, glm::quat q) { c->transform()->SetRotation(q); },
         {3, 10, 11.4f}, {4.4f, 10, 10}},
        {"moved again without turning", [](CapsuleCollider* c, glm::quat) { c->transform()->SetPosition({0, 1, 10}); },
         {0, 10, 8.6f}, {3, 10, 11.4f}},
        {"longer", [](CapsuleCollider* c, glm::quat) { c->SetHeight(8.0f); }, {0, 10, 13.4f}, {0, 10, 14.6f}},
        {"moved after growing", [](CapsuleCollider* c, glm::quat) { c->transform()->SetPosition({-2, 1, 10}); },
         {-2, 10, 6.6f}, {0, 10, 13.4f}},
    };
    for (const auto& c : cases) {
        c.change(log, quarter);
        EXPECT_NEAR(distanceDown(c.reached), 8.5f, kTol) << c.what;
        EXPECT_EQ(distanceDown(c.passed), -1.0f) << c.what;
    }
    // Standing up: its top is reached from above, at its full height.
    log->SetDirection(1);
    EXPECT_NEAR(distanceDown({-2, 10, 10}), 5.0f, kTol);
}

TEST_F(PhysicsScene, DisabledInactiveAndDestroyedCollidersLeaveTheScene) {
    const glm::vec3 o{0, 1, 0}, d{1, 0, 0};
    const int32_t enemy = LayerMask::GetMask({"Enemy"});
    ASSERT_TRUE(Physics::Raycast(o, d, 100, enemy));
    ball->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(o, d, 100, enemy));
    ball->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(o, d, 100, enemy));
    ball->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(o, d, 100, enemy));
    ball->gameObject()->SetActive(true);
    EXPECT_TRUE(Physics::Raycast(o, d, 100, enemy));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(o, d, hit, 100, enemy));
    tw.world().DestroyImmediate(ball->gameObject());
    EXPECT_FALSE(Physics::Raycast(o, d, 100, enemy));
    EXPECT_FALSE(hit.collider);  // the kept hit reads as none
    EXPECT_EQ(hit.gameObject(), nullptr);
    EXPECT_EQ(Engine::PhysicsWorld::Current().BodyCount(), 5u);
}

// Bodies are found by their transform: two on one transform both follow it, one that goes leaves
// the other following, and an object made after a destroyed one (which may take its slot) moves
// only its own body.
TEST_F(PhysicsScene, BodiesOnOneTransformAndOnAReusedSlotFollowTheirOwnTransform) {
    const int32_t enemy = LayerMask::GetMask({"Enemy"});
    const glm::vec3 down{0, -1, 0};
    RaycastHit hit;
    auto* pair = Make("Pair", {-8, 0, 8}, "Enemy");
    auto* low = pair->AddComponent<SphereCollider>();
    low->SetRadius(0.5f);
    auto* high = pair->AddComponent<BoxCollider>();
    high->SetSize({1, 1, 1});
    high->SetCenter({0, 3, 0});
    pair->transform()->SetPosition({-9, 0, 9});
    ASSERT_TRUE(Physics::Raycast({-9, 10, 9}, down, hit, 100, enemy));
    EXPECT_EQ(hit.collider, high);
    EXPECT_NEAR(hit.distance, 6.5f, kTol);
    high->SetEnabled(false);
    pair->transform()->SetPosition({-7, 0, 9});
    ASSERT_TRUE(Physics::Raycast({-7, 10, 9}, down, hit, 100, enemy));
    EXPECT_EQ(hit.collider, low);
    EXPECT_NEAR(hit.distance, 9.5f, kTol);
    for (int i = 0; i < 3; ++i) {
        tw.world().DestroyImmediate(pair);
        pair = Make("Next", {-7, 0, 9 - float(i)}, "Enemy");
        pair->AddComponent<SphereCollider>()->SetRadius(0.5f);
        pair->transform()->SetPosition({-9, 0, 7 - float(i)});
        EXPECT_FALSE(Physics::Raycast({-7, 10, 9 - float(i)}, down, 100, enemy)) << i;
        ASSERT_TRUE(Physics::Raycast({-9, 10, 7 - float(i)}, down, hit, 100, enemy)) << i;
        EXPECT_EQ(hit.gameObject(), pair) << i;
    }
    EXPECT_EQ(Engine::PhysicsWorld::Current().BodyCount(), 7u);
}

TEST_F(PhysicsScene, MalformedMeshIsLoggedAndLeftEmpty) {
    panel->SetMesh({{0, 0, 0}, {1, 0, 0}}, {0, 1, 2});
    EXPECT_TRUE(tw.HasLineContaining("malformed mesh"));
    EXPECT_FALSE(Physics::Raycast({8, 1, 0}, {-1, 0, 0}, 3));
}

TEST(PhysicsWorlds, EachWorldHasItsOwnScene) {
    Testing::TestWorld a;
    Box("Only in A", {0, 0, 0}, {1, 1, 1});
    {
        Testing::TestWorld b;
        EXPECT_FALSE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
        Box("Only in B", {0, 0, 3}, {1, 1, 1});
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(NameOf(hit), "Only in A");
    EXPECT_FALSE(Physics::Raycast({0, 5, 3}, {0, -1, 0}));
}

namespace {
struct TriggerLog : Engine::Behaviour, Engine::ITriggerReceiver {
    std::vector<std::string> events;
    void OnTriggerEnter(Collider* other) override { events.push_back("enter " + other->gameObject()->name()); }
    void OnTriggerStay(Collider*) override { ++stays; }
    void OnTriggerExit(Collider* other) override { events.push_back("exit " + other->gameObject()->name()); }
    int stays = 0;
};
}  // namespace

TEST(PhysicsTriggers, EnterAndExitFireOnceEachOnBothSidesAcrossFrames) {
    Testing::TestWorld tw(0.02);  // one fixed step per frame
    auto* zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
    zone->SetIsTrigger(true);
    auto* zoneLog = zone->gameObject()->AddComponent<TriggerLog>();
    auto* mover = Sphere("Mover", {-3, 0, 0}, 0.5f);
    auto* moverLog = mover->gameObject()->AddComponent<TriggerLog>();
    Box("Wall", {5, 0, 0}, {1, 1, 1});  // far away: never in the zone

    for (int i = 0; i < 60; ++i) {  // from x = -3 to x = +3 through the zone
        mover->transform()->SetPosition({-3.0f + 0.1f * static_cast<float>(i + 1), 0, 0});
        tw.Step();
    }
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"enter Mover", "exit Mover"}));
    EXPECT_EQ(moverLog->events, (std::vector<std::string>{"enter Zone", "exit Zone"}));
    // Inside from x = -1.5 to 1.5 (touching counts): about 30 steps, the first being the enter.
    EXPECT_GE(zoneLog->stays, 25);
    EXPECT_LE(zoneLog->stays, 31);
    EXPECT_EQ(zoneLog->stays, moverLog->stays);

    // Disabling inside the zone ends the pair without an exit; enabling again enters again.
    mover->transform()->SetPosition({0, 0, 0});
    tw.Step();
    mover->SetEnabled(false);
    tw.Step(3);
    mover->SetEnabled(true);
    tw.Step();
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"enter Mover", "exit Mover", "enter Mover", "enter Mover"}));
    // A trigger that is removed while a receiver listens raises nothing more.
    tw.world().DestroyImmediate(zone->gameObject());
    tw.Step(2);
    EXPECT_EQ(moverLog->events.back(), "enter Zone");
}

// A pair where neither side moves keeps staying without being tested again; it ends when either
// side moves away, through its parent too, or stops being a trigger.
TEST(PhysicsTriggers, StillPairsStayUntilEitherSideMovesOrStopsBeingATrigger) {
    Testing::TestWorld tw(0.02);
    auto* zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
    zone->SetIsTrigger(true);
    auto* zoneLog = zone->gameObject()->AddComponent<TriggerLog>();
    auto* holder = Engine::GameObject::Create("Holder");
    auto* rock = Sphere("Rock", {0, 0, 0}, 0.5f);
    rock->transform()->SetParent(holder->transform(), true);
    tw.Step(10);
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"enter Rock"}));
    EXPECT_EQ(zoneLog->stays, 9);
    holder->transform()->SetPosition({10, 0, 0});
    tw.Step(2);
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"enter Rock", "exit Rock"}));
    holder->transform()->SetPosition({0, 0, 0});
    tw.Step(2);
    zone->SetIsTrigger(false);
    tw.Step(2);
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"enter Rock", "exit Rock", "enter Rock", "exit Rock"}));
}

// Receivers added to or removed from a trigger's object while a pair stays are heard from the
// next delivery on, a replacement in the same place included.
TEST(PhysicsTriggers, ReceiversFollowTheObjectsComponents) {
    Testing::TestWorld tw(0.02);
    auto* zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
    zone->SetIsTrigger(true);
    Sphere("Rock", {0, 0, 0}, 0.5f);
    tw.Step(2);  // the pair stays, with no receiver yet
    auto* first = zone->gameObject()->AddComponent<TriggerLog>();
    tw.Step(2);
    EXPECT_EQ(first->stays, 2);
    tw.world().DestroyImmediate(first);
    auto* second = zone->gameObject()->AddComponent<TriggerLog>();
    auto* third = zone->gameObject()->AddComponent<TriggerLog>();
    tw.Step(3);
    EXPECT_EQ(second->stays, 3);
    EXPECT_EQ(third->stays, 3);
    tw.world().DestroyImmediate(second);
    tw.Step(1);
    EXPECT_EQ(third->stays, 4);
}

namespace {
// Receivers that each override one phase and keep the base's no-op hooks for the others.
struct EnterOnly : Engine::Behaviour, Engine::ITriggerReceiver {
    void OnTriggerEnter(Collider*) override { ++count; }
    int count = 0;
};
struct StayOnly : Engine::Behaviour, Engine::ITriggerReceiver {
    void OnTriggerStay(Collider*) override { ++count; }
    int count = 0;
};
struct ExitOnly : Engine::Behaviour, Engine::ITriggerReceiver {
    void OnTriggerExit(Collider*) override { ++count; }
    int count = 0;
};
}  // namespace

// Each phase reaches the receivers that hear it, on either side of the pair, whichever other
// receivers share the object, and a receiver added while the pair stays is heard from then on.
TEST(PhysicsTriggers, EachPhaseReachesTheReceiversThatHearIt) {
    Testing::TestWorld tw(0.02);
    auto* zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
    zone->SetIsTrigger(true);
    auto* zoneEnter = zone->gameObject()->AddComponent<EnterOnly>();
    auto* rock = Sphere("Rock", {-5, 0, 0}, 0.5f);
    auto* rockExit = rock->gameObject()->AddComponent<ExitOnly>();
    rock->transform()->SetPosition({0, 0, 0});
    tw.Step(3);
    EXPECT_EQ(zoneEnter->count, 1);
    EXPECT_EQ(rockExit->count, 0);
    auto* rockStay = rock->gameObject()->AddComponent<StayOnly>();
    tw.Step(2);
    EXPECT_EQ(rockStay->count, 2);
    rock->transform()->SetPosition({-5, 0, 0});
    tw.Step(2);
    EXPECT_EQ(zoneEnter->count, 1);
    EXPECT_EQ(rockExit->count, 1);
    EXPECT_EQ(rockStay->count, 2);
    // A stay heard only by the trigger's side.
    auto* zoneStay = zone->gameObject()->AddComponent<StayOnly>();
    tw.world().DestroyImmediate(rockStay);
    rock->transform()->SetPosition({0, 0, 0});
    tw.Step(3);
    EXPECT_EQ(zoneEnter->count, 2);
    EXPECT_EQ(zoneStay->count, 2);
}

namespace {
// On its first stay, gives another object a stay receiver and takes one away from a third.
struct Rearranger : Engine::Behaviour, Engine::ITriggerReceiver {
    void OnTriggerStay(Collider*) override {
        if (done) return;
        done = true;
        added = gain->AddComponent<StayOnly>();
        world()->DestroyImmediate(lose);
    }
    Engine::GameObject* gain = nullptr;
    StayOnly* lose = nullptr;
    StayOnly* added = nullptr;
    bool done = false;
};
}  // namespace

// Receivers changed by a delivery are heard, or no longer heard, by the pairs delivered after it
// in the same step, though nothing else changed on their objects' bodies.
TEST(PhysicsTriggers, ReceiversChangedByADeliveryCountForTheRestOfTheStep) {
    Testing::TestWorld tw(0.02);
    // Around the rock, each touching it and none another.
    auto* first = Box("First", {-1.175f, 0, 0}, {1.45f, 1, 0.6f});
    auto* second = Box("Second", {1.175f, 0, 0}, {1.45f, 1, 0.6f});
    auto* third = Box("Third", {0, 0, 1.175f}, {0.6f, 1, 1.45f});
    for (auto* zone : {first, second, third}) zone->SetIsTrigger(true);
    auto* kept = third->gameObject()->AddComponent<StayOnly>();
    auto* removed = third->gameObject()->AddComponent<StayOnly>();
    Sphere("Rock", {0, 0, 0}, 0.5f);
    tw.Step(2);  // the pairs stay: the third zone's receivers hear them
    EXPECT_EQ(kept->count, 1);
    EXPECT_EQ(removed->count, 1);
    // The first zone's pair comes first in the step; the others' after it.
    auto* rearranger = first->gameObject()->AddComponent<Rearranger>();
    rearranger->gain = second->gameObject();
    rearranger->lose = removed;
    tw.Step();
    ASSERT_NE(rearranger->added, nullptr);
    EXPECT_EQ(rearranger->added->count, 1);
    EXPECT_EQ(kept->count, 2);
    tw.Step();
    EXPECT_EQ(rearranger->added->count, 2);
    EXPECT_EQ(kept->count, 3);
}

namespace {
// Counts its stays into a count kept outside it (it may be destroyed).
struct StayCounter : Engine::Behaviour, Engine::ITriggerReceiver {
    void OnTriggerStay(Collider*) override { ++*count; }
    int* count = nullptr;
};
// On its first stay, does something to another zone's collider.
struct ZoneBreaker : Engine::Behaviour, Engine::ITriggerReceiver {
    void OnTriggerStay(Collider*) override {
        if (done) return;
        done = true;
        act(*victim);
    }
    std::function<void(Collider&)> act;
    Collider* victim = nullptr;
    bool done = false;
};
}  // namespace

// A receiver that takes away a collider whose pair comes later in the same step: a destroyed one
// or one on an object switched off hears nothing more; one switched off itself still hears the
// stay the step had found for it, and no more after; the pairs after it are delivered as before.
TEST(PhysicsTriggers, AColliderTakenAwayByADeliveryHearsWhatItsStateAllows) {
    struct Case {
        const char* what;
        std::function<void(Collider&)> act;
        int victimStays;  // in the step of the act, and after
    };
    const Case cases[] = {
        {"destroyed", [](Collider& c) { c.world()->DestroyImmediate(c.gameObject()); }, 1},
        {"its object switched off", [](Collider& c) { c.gameObject()->SetActive(false); }, 1},
        {"switched off itself", [](Collider& c) { c.SetEnabled(false); }, 2},
    };
    for (const Case& c : cases) {
        Testing::TestWorld tw(0.02);
        auto* first = Box("First", {-1.175f, 0, 0}, {1.45f, 1, 0.6f});
        auto* second = Box("Second", {1.175f, 0, 0}, {1.45f, 1, 0.6f});
        auto* third = Box("Third", {0, 0, 1.175f}, {0.6f, 1, 1.45f});
        for (auto* zone : {first, second, third}) zone->SetIsTrigger(true);
        int victimStays = 0, thirdStays = 0;
        second->gameObject()->AddComponent<StayCounter>()->count = &victimStays;
        third->gameObject()->AddComponent<StayCounter>()->count = &thirdStays;
        Sphere("Rock", {0, 0, 0}, 0.5f);
        tw.Step(2);  // the pairs stay
        ASSERT_EQ(victimStays, 1) << c.what;
        // The first zone's pair comes first in the step; the victim's after it.
        auto* breaker = first->gameObject()->AddComponent<ZoneBreaker>();
        breaker->act = c.act;
        breaker->victim = second;
        tw.Step(3);
        EXPECT_TRUE(breaker->done) << c.what;
        EXPECT_EQ(victimStays, c.victimStays) << c.what;
        EXPECT_EQ(thirdStays, 4) << c.what;
    }
}

namespace {
// On its first stay, gives the other side's object a stay receiver, or takes its only one away.
struct OtherSideChanger : Engine::Behaviour, Engine::ITriggerReceiver {
    void OnTriggerStay(Collider* other) override {
        if (done) return;
        done = true;
        if (take) {
            world()->DestroyImmediate(take);
        } else {
            given = other->gameObject()->AddComponent<StayOnly>();
        }
    }
    StayOnly* take = nullptr;
    StayOnly* given = nullptr;
    bool done = false;
};
}  // namespace

// Within one pair's delivery, the second side hears what its receivers are once the first side's
// have run: one given to it hears that very stay, one taken from it hears nothing.
TEST(PhysicsTriggers, TheSecondSideOfAPairHearsTheReceiversTheFirstLeftIt) {
    for (const bool take : {false, true}) {
        Testing::TestWorld tw(0.02);
        // Made first, so the zone's side of the pair is delivered first.
        auto* zone = Box("Zone", {0, 0, 0}, {2, 2, 2});
        zone->SetIsTrigger(true);
        auto* rock = Sphere("Rock", {0, 0, 0}, 0.5f);
        int takenStays = 0;
        auto* changer = zone->gameObject()->AddComponent<OtherSideChanger>();
        if (take) {
            changer->take = rock->gameObject()->AddComponent<StayOnly>();
            rock->gameObject()->AddComponent<StayCounter>()->count = &takenStays;
        }
        tw.Step(3);  // the enter, then two stays
        ASSERT_TRUE(changer->done);
        if (take) {
            EXPECT_EQ(takenStays, 2);  // the receiver left on the rock still hears
        } else {
            ASSERT_NE(changer->given, nullptr);
            EXPECT_EQ(changer->given->count, 2);
        }
    }
}

// A body that is no trigger pairs with every trigger it meets, however many bodies and triggers
// the world holds: a few in all, many solids, many triggers.
TEST(PhysicsTriggers, AMoverMeetsEveryTriggerAmongManyBodies) {
    struct Case {
        int triggers;
        int solids;
    };
    for (const Case c : {Case{3, 2}, Case{3, 40}, Case{30, 40}, Case{100, 10}}) {
        Testing::TestWorld tw(0.02);
        std::vector<TriggerLog*> zoneLogs;
        // Zones in a row along x, one every 2 units; solids below the row, out of the mover's way.
        for (int i = 0; i < c.triggers; ++i) {
            auto* zone = Box("Zone", {2.0f * static_cast<float>(i), 0, 0}, {1, 1, 1});
            zone->SetIsTrigger(true);
            zoneLogs.push_back(zone->gameObject()->AddComponent<TriggerLog>());
        }
        for (int i = 0; i < c.solids; ++i) Box("Solid", {static_cast<float>(i), -5, 0}, {0.5f, 0.5f, 0.5f});
        auto* mover = Sphere("Mover", {-2, 0, 0}, 0.25f);
        auto* moverLog = mover->gameObject()->AddComponent<TriggerLog>();
        const int steps = 4 * c.triggers + 4;
        for (int i = 0; i < steps; ++i) {
            mover->transform()->SetPosition({-2.0f + 0.5f * static_cast<float>(i + 1), 0, 0});
            tw.Step();
        }
        const std::string at = std::to_string(c.triggers) + " triggers, " + std::to_string(c.solids) + " solids";
        for (auto* log : zoneLogs) EXPECT_EQ(log->events, (std::vector<std::string>{"enter Mover", "exit Mover"})) << at;
        ASSERT_EQ(moverLog->events.size(), 2u * static_cast<size_t>(c.triggers)) << at;
        for (size_t i = 0; i < moverLog->events.size(); ++i)
            EXPECT_EQ(moverLog->events[i], i % 2 ? "exit Zone" : "enter Zone") << at << ", event " << i;
    }
}

// Pairs that stay keep staying, every step, while a mover's pairs begin and end before, among and
// after them in the pass.
TEST(PhysicsTriggers, StillPairsKeepStayingWhileOthersBeginAndEndAroundThem) {
    Testing::TestWorld tw(0.02);
    constexpr int kZones = 4;
    std::vector<TriggerLog*> rockLogs;
    std::vector<BoxCollider*> zones;
    for (int i = 0; i < kZones; ++i) {
        zones.push_back(Box("Zone", {2.0f * static_cast<float>(i), 0, 0}, {1, 1, 1}));
        zones.back()->SetIsTrigger(true);
    }
    // Made after the zones and before the mover, so their pairs sort among the mover's.
    for (int i = 0; i < kZones; ++i)
        rockLogs.push_back(Sphere("Rock", {2.0f * static_cast<float>(i), 0.4f, 0}, 0.1f)->gameObject()->AddComponent<TriggerLog>());
    auto* mover = Sphere("Mover", {-2, 0, 0}, 0.25f);
    auto* moverLog = mover->gameObject()->AddComponent<TriggerLog>();
    constexpr int kSteps = 4 * kZones + 4;
    for (int i = 0; i < kSteps; ++i) {
        mover->transform()->SetPosition({-2.0f + 0.5f * static_cast<float>(i + 1), 0, 0});
        tw.Step();
    }
    for (auto* log : rockLogs) {
        EXPECT_EQ(log->events, (std::vector<std::string>{"enter Zone"}));
        EXPECT_EQ(log->stays, kSteps - 1);
    }
    ASSERT_EQ(moverLog->events.size(), 2u * kZones);
    for (size_t i = 0; i < moverLog->events.size(); ++i)
        EXPECT_EQ(moverLog->events[i], i % 2 ? "exit Zone" : "enter Zone") << "event " << i;
    // A rock taken away mid-list ends its pair alone.
    tw.world().DestroyImmediate(rockLogs[1]->gameObject());
    tw.Step(2);
    EXPECT_EQ(rockLogs[0]->stays, kSteps + 1);
    EXPECT_EQ(rockLogs[2]->stays, kSteps + 1);
    EXPECT_EQ(rockLogs[3]->events, (std::vector<std::string>{"enter Zone"}));
}

// A crowd of triggers on one spot (more pairs than the pass keeps room for between passes) meets
// every other once, stays, parts and meets again, as a few would.
TEST(PhysicsTriggers, ACrowdOnOneSpotMeetsPartsAndMeetsAgain) {
    Testing::TestWorld tw(0.02);
    constexpr int kCrowd = 30;  // 435 pairs
    std::vector<SphereCollider*> spheres;
    std::vector<TriggerLog*> logs;
    for (int i = 0; i < kCrowd; ++i) {
        spheres.push_back(Sphere("Cat" + std::to_string(i), {0, 0, 0}, 1.0f));
        spheres.back()->SetIsTrigger(true);
        logs.push_back(spheres.back()->gameObject()->AddComponent<TriggerLog>());
    }
    const auto place = [&](float spacing) {
        for (int i = 0; i < kCrowd; ++i) spheres[i]->transform()->SetPosition({spacing * static_cast<float>(i), 0, 0});
    };
    const auto count = [](const TriggerLog* log, const std::string& what) {
        return std::count_if(log->events.begin(), log->events.end(), [&](const std::string& e) { return e.rfind(what, 0) == 0; });
    };
    tw.Step(3);
    place(10.0f);  // apart
    tw.Step(2);
    place(0.0f);  // together again
    tw.Step(2);
    for (int i = 0; i < kCrowd; ++i) {
        const std::string at = "sphere " + std::to_string(i);
        EXPECT_EQ(count(logs[i], "enter Cat"), 2 * (kCrowd - 1)) << at;
        EXPECT_EQ(count(logs[i], "exit Cat"), kCrowd - 1) << at;
        // Staying on the two steps after the first meeting and the one after the second.
        EXPECT_EQ(logs[i]->stays, 3 * (kCrowd - 1)) << at;
    }
}

TEST(PhysicsCharacterController, MoveStopsAtSolidsSlidesAndPassesTriggers) {
    Testing::TestWorld tw;
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40}, "Static");
    Box("Wall", {0, 1, 5}, {10, 2, 1});  // front face at z = 4.5
    auto* zone = Box("Zone", {0, 1, -5}, {4, 2, 2});
    zone->SetIsTrigger(true);
    auto* go = Make("Hero", {0, 1.1f, 0}, "Player");
    auto* cc = go->AddComponent<CharacterController>();
    cc->SetHeight(2);
    cc->SetRadius(0.5f);

    // Falling onto the floor: grounded, standing just above it.
    auto flags = cc->Move({0, -1, 0});
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Below));
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(go->transform()->position().y, 1.0f, 0.1f);
    EXPECT_GE(go->transform()->position().y, 1.0f);

    // Straight into the wall: stops before it, hitting its side.
    flags = cc->Move({0, 0, 10});
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
    EXPECT_FALSE(cc->isGrounded());
    EXPECT_NEAR(go->transform()->position().z, 4.0f, 0.1f);
    EXPECT_LE(go->transform()->position().z, 4.0f);

    // Diagonally into the wall: the part along it is kept.
    const float x0 = go->transform()->position().x;
    cc->Move({2, 0, 2});
    EXPECT_NEAR(go->transform()->position().x - x0, 2.0f, 0.1f);
    EXPECT_LE(go->transform()->position().z, 4.0f);

    // Triggers do not stop it; tiny moves are ignored.
    go->transform()->SetPosition({0, 1.05f, 0});
    flags = cc->Move({0, 0, -5});
    EXPECT_EQ(flags, CollisionFlags::None);
    ExpectVec(go->transform()->position(), {0, 1.05f, -5}, "through the trigger");
    cc->Move({0.0001f, 0, 0});
    ExpectVec(go->transform()->position(), {0, 1.05f, -5}, "below the minimum move");
}

namespace {
// Where four slides of the character's sweep take it, each stopping a half skin short of what it
// meets and keeping the part of the move along the surface: the move's own rule, slide by slide.
struct Slid {
    glm::vec3 position;
    CollisionFlags flags = CollisionFlags::None;
};
Slid FourSlides(CharacterController& cc, glm::vec3 motion) {
    auto& physics = Engine::PhysicsWorld::Of(*cc.world());
    physics.SyncTransforms();
    Slid out{cc.transform()->position()};
    const float groundCos = std::cos(glm::radians(cc.slopeLimit));
    glm::vec3 remaining = motion;
    for (int i = 0; i < 4 && glm::length(remaining) > 1e-6f; ++i) {
        auto hit = physics.SweepCollider(cc, out.position, remaining);
        if (!hit) {
            out.position += remaining;
            break;
        }
        const float len = glm::length(remaining);
        const glm::vec3 dir = remaining / len;
        const float travel = std::max(0.0f, hit->distance - cc.skinWidth * 0.5f);
        out.position += dir * travel;
        const glm::vec3 n = hit->normal;
        out.flags = out.flags | (n.y >= groundCos    ? CollisionFlags::Below
                                 : n.y <= -0.5f      ? CollisionFlags::Above
                                                     : CollisionFlags::Sides);
        remaining = dir * (len - travel);
        remaining -= n * glm::dot(remaining, n);
    }
    return out;
}
}  // namespace

// Pressed into walls, a corner, a ramp and a low ceiling, from touching and from a little off,
// along and against them: a move that ends its slides early (nothing left to change) lands on the
// very floats four full slides give.
TEST(PhysicsCharacterController, MoveLandsWhereFourSlidesDo) {
    Testing::TestWorld tw;
    Box("Floor", {0, -0.5f, 0}, {40, 1, 40}, "Static");
    Box("Wall", {0, 1, 5}, {10, 2, 1});
    Box("Side", {5.5f, 1, 0}, {1, 2, 10});
    Box("Ramp", {-6, 0, -6}, {4, 1, 4})->gameObject()->transform()->SetRotation(
        glm::angleAxis(glm::radians(30.0f), glm::vec3(1, 0, 0)));
    Box("Ceiling", {-6, 2.6f, 4}, {4, 0.5f, 4});
    Box("Turned", {-2, 1, -2}, {1, 2, 1})->gameObject()->transform()->SetRotation(
        glm::angleAxis(glm::radians(37.0f), glm::vec3(0, 1, 0)));
    auto* go = Make("Hero", {0, 1.05f, 0}, "Player");
    auto* cc = go->AddComponent<CharacterController>();
    cc->SetHeight(2);
    cc->SetRadius(0.5f);
    const glm::vec3 starts[] = {{0, 1.0f, 3.96f}, {0, 1.0f, 4.0f}, {4.5f, 1.0f, 4.0f}, {4.46f, 1.0f, 0},
                                {-6, 1.2f, -6}, {-6, 1.04f, 4}, {-1.2f, 1.0f, -1.2f}, {0, 1.0f, 0}};
    const glm::vec3 moves[] = {{0, 0, 1},      {0, 0, 0.05f},  {0.3f, 0, 0.3f}, {1, -0.2f, 0.01f},
                               {0, -0.3f, 0},  {0.2f, 0.5f, 0}, {-0.4f, 0, 0.7f}, {0.001f, -0.05f, 0.3f},
                               {0, 0, -0.02f}, {0.7f, -0.1f, -0.7f}};
    std::mt19937 rng(3);
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    int cases = 0;
    for (const glm::vec3& s : starts) {
        std::vector<glm::vec3> all(std::begin(moves), std::end(moves));
        for (int i = 0; i < 20; ++i) all.push_back({unit(rng), unit(rng) * 0.3f, unit(rng)});
        for (const glm::vec3& m : all) {
            go->transform()->SetPosition(s);
            const Slid expected = FourSlides(*cc, m);
            go->transform()->SetPosition(s);
            const CollisionFlags flags = cc->Move(m);
            const glm::vec3 p = go->transform()->position();
            EXPECT_EQ(flags, expected.flags) << s.x << " " << s.y << " " << s.z << " by " << m.x << " " << m.y << " " << m.z;
            for (int k = 0; k < 3; ++k) EXPECT_EQ(p[k], expected.position[k]) << s.x << " " << s.z << " axis " << k;
            ++cases;
        }
    }
    EXPECT_EQ(cases, 240);
}
