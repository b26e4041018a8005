#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "support/TestWorld.h"

using Engine::GameObject;
using namespace Engine::AI;

namespace {

Engine::BoxCollider* Box(const char* name, glm::vec3 pos, glm::vec3 size) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(pos);
    auto* c = go->AddComponent<Engine::BoxCollider>();
    c->SetSize(size);
    return c;
}

// A 20 x 20 floor (top at y = 0) extended by a 4 x 4 mesh panel on its +x side, a wall across
// the middle (x in [-4, 4], z in [-0.5, 0.5]), an unreachable 2 m high platform and a trigger
// volume that must not count as geometry.
class NavScene : public ::testing::Test {
protected:
    void SetUp() override {
        Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
        Box("Wall", {0, 1, 0}, {8, 2, 1});
        Box("Platform", {-7, 1, 7}, {3, 2, 3});
        Box("Zone", {0, 1, -7}, {20, 2, 1})->SetIsTrigger(true);
        auto* panel = GameObject::Create("Panel")->AddComponent<Engine::MeshCollider>();
        // Wound to face down: the builder turns it up.
        panel->SetMesh({{10, 0, -2}, {14, 0, -2}, {14, 0, 2}, {10, 0, 2}}, {0, 2, 1, 0, 3, 2});
        ASSERT_TRUE(NavMesh::BuildFromScene());
    }
    Testing::TestWorld tw;
};

}  // namespace

TEST_F(NavScene, PathAroundTheWallHasItsCornersAtTheWallEndsOffsetByTheAgentRadius) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathComplete);
    const auto& c = path.corners();
    ASSERT_GE(c.size(), 4u);
    ASSERT_LE(c.size(), 5u);
    EXPECT_NEAR(glm::distance(c.front(), glm::vec3(0, 0, -5)), 0.0f, 0.15f);
    EXPECT_NEAR(glm::distance(c.back(), glm::vec3(0, 0, 5)), 0.0f, 0.15f);
    // The turning corners round one end of the wall, about the agent radius (0.5) clear of it.
    const float side = c[1].x > 0 ? 1.0f : -1.0f;
    for (size_t i = 1; i + 1 < c.size(); ++i) {
        const glm::vec2 flat(c[i].x, c[i].z);
        const glm::vec2 onWall = glm::clamp(flat, glm::vec2(-4, -0.5f), glm::vec2(4, 0.5f));
        EXPECT_NEAR(glm::distance(flat, onWall), 0.5f, 0.2f) << i;
        EXPECT_GE(c[i].x * side, 4.0f) << i;
        EXPECT_NEAR(c[i].y, 0.0f, 0.15f) << i;
    }
    EXPECT_LT(c[1].z, 0.0f);
    EXPECT_GT(c[c.size() - 2].z, 0.0f);
    // The straight line would be 10; around the wall it is about 2 x sqrt(4.5^2 + 4^2) + 2.
    EXPECT_NEAR(path.Length(), 14.04f, 0.4f);

    // Reused: a second query replaces the corners.
    ASSERT_TRUE(NavMesh::CalculatePath({-8, 0, -8}, {-8, 0, -6}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.corners().size(), 2u);
    glm::vec3 buffer[1];
    EXPECT_EQ(path.GetCornersNonAlloc(buffer), 1);
}

TEST_F(NavScene, UnreachableTargetsGivePartialPathsAndOffMeshSourcesNone) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -5}, {-7, 2, 7}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathPartial);
    EXPECT_NEAR(path.corners().back().y, 0.0f, 0.15f);  // ends on the floor beside the platform

    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 50}, {0, 0, 5}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status(), NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners().empty());
    // An area mask without the walkable area finds nothing.
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, 0b10, path));
}

TEST_F(NavScene, SamplePositionSnapsWithinTheRadiusAndFailsOutsideIt) {
    struct Case {
        const char* what;
        glm::vec3 source;
        float radius;
        bool found;
        glm::vec3 expected;
    };
    const Case cases[] = {
        {"above the floor", {2, 1, -5}, 2, true, {2, 0, -5}},
        {"too high above", {2, 3, -5}, 2, false, {}},
        {"on the mesh panel", {12, 0.2f, 0}, 1, true, {12, 0, 0}},
        {"beyond the panel", {16, 0, 0}, 3, true, {13.5f, 0, 0}},
        {"too far beyond", {16, 0, 0}, 2, false, {}},
        {"on the platform", {-7, 2.5f, 7}, 1, true, {-7, 2, 7}},
        {"inside the wall", {2, 0, 0}, 0.5f, false, {}},
    };
    for (const auto& c : cases) {
        NavMeshHit hit;
        const bool found = NavMesh::SamplePosition(c.source, hit, c.radius, NavMesh::AllAreas);
        ASSERT_EQ(found, c.found) << c.what;
        EXPECT_EQ(hit.hit, c.found) << c.what;
        if (!found) continue;
        EXPECT_NEAR(glm::distance(hit.position, c.expected), 0.0f, 0.2f) << c.what;
        EXPECT_NEAR(hit.distance, glm::distance(hit.position, c.source), 1e-4f) << c.what;
        EXPECT_LE(hit.distance, c.radius) << c.what;
        EXPECT_EQ(hit.mask, 1) << c.what;
    }
    // Inside the wall's footprint the nearest point is on the carved edge, one unit away.
    NavMeshHit hit;
    ASSERT_TRUE(NavMesh::SamplePosition({2, 0, 0}, hit, 2, NavMesh::AllAreas));
    EXPECT_NEAR(std::abs(hit.position.z), 1.0f, 0.2f);
}

// More points than the nearest-point answers keep, all over open floor, where a point's answer
// lies right below it: asked again in another order, and after a barrier carves some of them
// off, each point gets its own answer.
TEST_F(NavScene, NearestPointAnswersStayThoseOfTheirOwnQuery) {
    auto& nav = NavigationWorld::Current();
    const glm::vec3 extents(1.0f, 2.0f, 1.0f);
    std::vector<glm::vec3> points;
    for (int i = 0; i < 60; ++i) {
        for (int j = 0; j < 50; ++j) points.push_back({-9.0f + 0.13f * i, 0.3f, -9.0f + 0.15f * j});
    }
    const auto below = [](const std::optional<NavPoint>& n, glm::vec3 p) {
        return n && n->position.x == p.x && n->position.z == p.z;
    };
    for (const glm::vec3& p : points) ASSERT_TRUE(below(nav.Nearest(p, extents, NavMesh::AllAreas), p)) << p.x << "," << p.z;
    for (size_t i = points.size(); i-- > 0;) {
        ASSERT_TRUE(below(nav.Nearest(points[i], extents, NavMesh::AllAreas), points[i])) << i;
    }
    auto* go = GameObject::Create("Barrier");
    go->transform()->SetPosition({0, 0.5f, -5});
    auto* obstacle = go->AddComponent<NavMeshObstacle>();
    obstacle->size = {20, 1, 1};
    obstacle->SetCarving(true);
    int cut = 0;
    for (const glm::vec3& p : points) {
        const bool onBarrier = std::abs(p.z + 5) < 0.9f;
        if (std::abs(p.z + 5) < 1.2f && !onBarrier) continue;  // the eroded edge
        EXPECT_EQ(below(nav.Nearest(p, extents, NavMesh::AllAreas), p), !onBarrier) << p.x << "," << p.z;
        cut += onBarrier;
    }
    EXPECT_GT(cut, 100);
}

TEST_F(NavScene, CarvingObstacleCutsThePathUntilSwitchedOffOrDisabled) {
    auto* go = GameObject::Create("Barrier");
    go->transform()->SetPosition({0, 0.5f, -3});
    auto* obstacle = go->AddComponent<NavMeshObstacle>();
    obstacle->size = {20, 1, 1};
    NavMeshPath path;
    auto status = [&] {
        NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}, NavMesh::AllAreas, path);
        return path.status();
    };
    EXPECT_EQ(status(), NavMeshPathStatus::PathComplete);  // not carving: no effect
    obstacle->SetCarving(true);
    EXPECT_EQ(status(), NavMeshPathStatus::PathPartial);
    go->transform()->SetPosition({0, 0.5f, 3});  // moved: carved again on the other side
    EXPECT_EQ(status(), NavMeshPathStatus::PathPartial);
    EXPECT_LT(path.corners().back().z, 3.0f);
    obstacle->SetEnabled(false);
    EXPECT_EQ(status(), NavMeshPathStatus::PathComplete);
    obstacle->SetEnabled(true);
    obstacle->SetCarving(false);
    EXPECT_EQ(status(), NavMeshPathStatus::PathComplete);
}

TEST_F(NavScene, AnObstacleRebuildGivesTheMeshAFreshBuildOfTheSameSceneGives) {
    auto* go = GameObject::Create("Barrier");
    go->transform()->SetPosition({0, 0.5f, -3});
    auto* obstacle = go->AddComponent<NavMeshObstacle>();
    obstacle->size = {20, 1, 1};
    auto& nav = NavigationWorld::Current();
    const auto same = [](const NavMeshTriangulation& a, const NavMeshTriangulation& b, const char* when) {
        EXPECT_EQ(a.indices, b.indices) << when;
        EXPECT_EQ(a.areas, b.areas) << when;
        ASSERT_EQ(a.vertices.size(), b.vertices.size()) << when;
        for (size_t i = 0; i < a.vertices.size(); ++i) EXPECT_EQ(a.vertices[i], b.vertices[i]) << when << " " << i;
    };
    // Built with the obstacle in the scene, then rebuilt for each change of it.
    ASSERT_TRUE(NavMesh::BuildFromScene());
    const auto open = nav.CalculateTriangulation();
    const glm::vec3 places[] = {{0, 0.5f, -3}, {0, 0.5f, 3}, {6, 0.5f, 0}};
    for (const glm::vec3& at : places) {
        go->transform()->SetPosition(at);
        obstacle->SetCarving(true);
        const auto rebuilt = nav.CalculateTriangulation();
        ASSERT_TRUE(NavMesh::BuildFromScene());
        const auto fresh = nav.CalculateTriangulation();
        same(rebuilt, fresh, "carved");
        EXPECT_NE(rebuilt.indices, open.indices);
        obstacle->SetCarving(false);
        same(nav.CalculateTriangulation(), open, "open again");
    }
}

TEST_F(NavScene, ReachabilityAnswersAsTheFullPathDoesThroughEveryRebuild) {
    auto* go = GameObject::Create("Barrier");
    go->transform()->SetPosition({0, 0.5f, -3});
    auto* obstacle = go->AddComponent<NavMeshObstacle>();
    obstacle->size = {20, 1, 1};
    auto& nav = NavigationWorld::Current();
    struct Pair {
        glm::vec3 from, to;
        int32_t mask;
    };
    const Pair pairs[] = {
        {{0, 0, -5}, {0, 0, 5}, NavMesh::AllAreas},     // around the wall
        {{0, 0, -5}, {-7, 2, 7}, NavMesh::AllAreas},    // onto the platform
        {{0, 0, 5}, {12, 0, 0}, NavMesh::AllAreas},     // onto the mesh panel
        {{0, 0, -8}, {0, 0, -1.8f}, NavMesh::AllAreas}, // across where the barrier carves
        {{0, 0, -4.2f}, {0, 0, -4}, NavMesh::AllAreas}, // same polygon
        {{0, 0, 50}, {0, 0, 5}, NavMesh::AllAreas},     // from off the mesh
        {{0, 0, -5}, {0, 0, 5}, 0b10},                  // without the walkable area
    };
    auto check = [&](const char* when) {
        for (int round = 0; round < 2; ++round) {
            for (const auto& p : pairs) {
                NavMeshPath path;
                const bool complete = nav.CalculatePath(p.from, p.to, p.mask, path) &&
                                      path.status() == NavMeshPathStatus::PathComplete;
                EXPECT_EQ(nav.Reaches(p.from, p.to, p.mask), complete)
                    << when << " from " << p.from.z << " to " << p.to.x << "," << p.to.z;
            }
        }
    };
    check("open");
    EXPECT_TRUE(nav.Reaches({0, 0, -8}, {0, 0, -1.8f}, NavMesh::AllAreas));
    obstacle->SetCarving(true);
    check("carved");
    EXPECT_FALSE(nav.Reaches({0, 0, -8}, {0, 0, -1.8f}, NavMesh::AllAreas));
    go->transform()->SetPosition({0, 0.5f, 3});
    check("carved on the other side");
    EXPECT_TRUE(nav.Reaches({0, 0, -8}, {0, 0, -1.8f}, NavMesh::AllAreas));
    obstacle->SetCarving(false);
    check("open again");
}

// Ends swept across the carved barrier's gap, the platform's edges and the floor's rim, where a
// path end's box meets polygons of two islands or of none: each answer is the full path's.
TEST_F(NavScene, ReachabilityAtIslandEdgesAnswersAsTheFullPathDoes) {
    auto* go = GameObject::Create("Barrier");
    go->transform()->SetPosition({0, 0.5f, -3});
    auto* obstacle = go->AddComponent<NavMeshObstacle>();
    obstacle->size = {20, 1, 1};
    obstacle->SetCarving(true);
    auto& nav = NavigationWorld::Current();
    struct Sweep {
        glm::vec3 from, step;
        int count;
    };
    const Sweep sweeps[] = {
        {{2, 0, -6}, {0, 0, 0.1f}, 60},      // through the barrier's gap
        {{-10, 2, 7}, {0.1f, 0, 0}, 60},     // over the platform's edge, at its height
        {{-10, 1, 7}, {0.1f, 0, 0}, 60},     // past the platform's side, between both heights
        {{0, 0, 8.5f}, {0, 0, 0.1f}, 30},    // off the floor's far rim
        {{9, 0, 0}, {0.1f, 0, 0}, 60},       // onto the mesh panel and off its end
    };
    const glm::vec3 targets[] = {{0, 0, -5}, {0, 0, 5}, {-7, 2, 7}, {12, 0, 0}};
    int reached = 0, refused = 0;
    for (const Sweep& s : sweeps) {
        for (int i = 0; i < s.count; ++i) {
            const glm::vec3 p = s.from + s.step * static_cast<float>(i);
            for (const glm::vec3& t : targets) {
                for (const auto& [a, b] : {std::pair{p, t}, std::pair{t, p}}) {
                    NavMeshPath path;
                    const bool complete = nav.CalculatePath(a, b, NavMesh::AllAreas, path) &&
                                          path.status() == NavMeshPathStatus::PathComplete;
                    ASSERT_EQ(nav.Reaches(a, b, NavMesh::AllAreas), complete)
                        << a.x << "," << a.y << "," << a.z << " to " << b.x << "," << b.y << "," << b.z;
                    (complete ? reached : refused) += 1;
                }
            }
        }
    }
    // The sweeps cross real edges: both answers come up often.
    EXPECT_GT(reached, 300);
    EXPECT_GT(refused, 300);
}

TEST_F(NavScene, AgentComputesItsPathNextFrameAndWalksAroundTheWall) {
    auto* go = GameObject::Create("Bot");
    go->transform()->SetPosition({0, 0, -5});
    auto* agent = go->AddComponent<NavMeshAgent>();
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({0, 0, 5}));
    EXPECT_TRUE(agent->pathPending());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);  // not known yet
    tw.Step();
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    EXPECT_NEAR(agent->remainingDistance(), 14.0f, 0.5f);

    bool crossedWall = false;
    int frames = 0;
    for (; frames < 600 && agent->remainingDistance() > 0.05f; ++frames) {
        tw.Step();
        const glm::vec3 p = go->transform()->position();
        if (std::abs(p.x) < 4.2f && std::abs(p.z) < 0.7f) crossedWall = true;
        EXPECT_LE(glm::length(agent->velocity()), agent->speed + 1e-3f);
    }
    EXPECT_FALSE(crossedWall);
    EXPECT_LT(frames, 400);  // about 14 units at 3.5 per second
    EXPECT_NEAR(glm::distance(go->transform()->position(), glm::vec3(0, 0, 5)), 0.0f, 0.2f);

    // Switched off: no path and nothing remaining; on again it can go somewhere else.
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_FALSE(agent->SetDestination({0, 0, -5}));
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->SetDestination({3, 0, 5}));
    agent->SetIsStopped(true);
    tw.Step(30);
    EXPECT_NEAR(glm::distance(go->transform()->position(), glm::vec3(0, 0, 5)), 0.0f, 0.2f);
}

TEST_F(NavScene, TriangulationCoversTheFloorAndThePlatform) {
    auto tri = NavMesh::CalculateTriangulation();
    ASSERT_FALSE(tri.indices.empty());
    EXPECT_EQ(tri.indices.size(), tri.areas.size() * 3);
    bool floor = false, platform = false;
    for (const auto& v : tri.vertices) {
        floor = floor || std::abs(v.y) < 0.2f;
        platform = platform || std::abs(v.y - 2.0f) < 0.2f;
    }
    EXPECT_TRUE(floor);
    EXPECT_TRUE(platform);
}

TEST(NavMeshWithoutGeometry, QueriesFailAndTheBuildIsLogged) {
    Testing::TestWorld tw;
    EXPECT_FALSE(NavMesh::BuildFromScene());
    EXPECT_TRUE(tw.HasLineContaining("[Navigation]"));
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, hit, 10, NavMesh::AllAreas));
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 0}, {1, 0, 0}, NavMesh::AllAreas, path));
}
