/*
 * Cuts small hand-built meshes with a plane and checks the two halves: the side each triangle
 * lands on, the interpolated corners, the facing and the caps. A mesh goes from a builder into a
 * victim object, through MeshCut::Cut, and comes back as a left and a right object whose meshes
 * are read through their filters. The cut also leaves its cap points in per-world statics, so they
 * must be read before the next cut in the same world. The last tests drive the mesh builder and
 * the floor projection directly.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "support/TestWorld.h"
#include "visuals/rendering/MeshCut.h"
#include "visuals/rendering/MeshMaker.h"
#include "visuals/rendering/MeshProjection.h"

using namespace Fieldhaven::Brackwise::TechArt;

namespace {

// Each call makes a separate material, so two results of Named("cap") share only their name. The
// repeated cut further down relies on this to show that the cap material is recognised by name and
// not by pointer.
std::shared_ptr<Render::Material> Named(const std::string& name) {
    auto m = std::make_shared<Render::Material>();
    m->SetName(name);
    return m;
}

// One triangle with texture coordinates from x and z and, unless given, its face's normal.
std::shared_ptr<Render::Mesh> MeshOf(const std::vector<glm::vec3>& corners, std::optional<glm::vec3> normal = std::nullopt) {
    auto mesh = std::make_shared<Render::Mesh>();
    const glm::vec3 face = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
    // Corners in a line have a zero cross product, and normalising that would give NaN, so up
    // stands in. For (-1,0,0), (-2,0,0), (-1,0,1) the product of (-1,0,0) and (0,0,1) is (0,1,0),
    // a face that looks up.
    const glm::vec3 n = normal ? *normal : glm::length(face) > 0 ? glm::normalize(face) : glm::vec3(0, 1, 0);
    for (size_t i = 0; i < corners.size(); ++i) {
        mesh->vertices.push_back(corners[i]);
        mesh->normals.push_back(n);
        mesh->uv.emplace_back(corners[i].x, corners[i].z);
        mesh->triangles.push_back(static_cast<int32_t>(i));
    }
    return mesh;
}

Engine::GameObject* Victim(std::shared_ptr<Render::Mesh> mesh) {
    auto* go = Engine::GameObject::Create("victim");
    go->AddComponent<Render::MeshFilter>()->sharedMesh = std::move(mesh);
    go->AddComponent<Render::MeshRenderer>()->SetSharedMaterial(Named("stone"));
    return go;
}

// Dereferences the filter and its mesh unchecked, so the object must have both; the null objects
// of a refused cut must not get here.
const Render::Mesh& MeshIn(Engine::GameObject* go) { return *go->GetComponent<Render::MeshFilter>()->sharedMesh; }
size_t Triangles(const Render::Mesh& m, int32_t submesh = 0) { return m.GetTriangles(submesh).size() / 3; }

// Each emitted triangle faces the side its corners' normals say.
void ExpectOriented(const Render::Mesh& m) {
    for (int32_t s = 0; s < m.subMeshCount(); ++s) {
        const auto& t = m.GetTriangles(s);
        for (size_t i = 0; i < t.size(); i += 3) {
            const glm::vec3 a = m.vertices[t[i]], b = m.vertices[t[i + 1]], c = m.vertices[t[i + 2]];
            // The sum is not divided by three because only the sign of the dot product matters.
            // The small negative bound lets through rounding and zero-area triangles, whose cross
            // product is zero.
            const glm::vec3 mean = m.normals[t[i]] + m.normals[t[i + 1]] + m.normals[t[i + 2]];
            EXPECT_GE(glm::dot(glm::cross(b - a, c - a), mean), -1e-6f);
        }
    }
}

class MeshCutTest : public ::testing::Test {
protected:
    Testing::TestWorld tw;
    MeshCut::Statics& state() { return tw.world().Statics<MeshCut>(); }
    // Cut at x = 0 with the normal along +x: the left part is x < 0.
    std::array<Engine::GameObject*, 2> CutAtZero(Engine::GameObject* victim, bool cap = false) {
        return MeshCut::Cut(victim, {0, 0, 0}, {1, 0, 0}, cap, Named("cap"));
    }
};

TEST_F(MeshCutTest, TrianglesGoToTheirSideAndStraddlingOnesSplitIntoThree) {
    struct Case {
        const char* name;
        std::vector<glm::vec3> corners;
        size_t left, right, capPoints;
    };
    // The numbers are left triangles, right triangles and cap points. A split leaves one triangle
    // beside the lone corner and a four-sided rest that takes two, hence 1 and 2 or 2 and 1, and
    // its two crossing points form one cap segment. With every corner at x = 0 the triangle goes
    // right whole.
    const Case cases[] = {
        {"all left", {{-1, 0, 0}, {-2, 0, 0}, {-1, 0, 1}}, 1, 0, 0},
        {"all right", {{1, 0, 0}, {2, 0, 0}, {1, 0, 1}}, 0, 1, 0},
        {"lone left", {{-1, 0, 0}, {1, 0, 0}, {1, 0, 1}}, 1, 2, 2},
        {"lone right", {{1, 0, 0}, {-1, 0, 0}, {-1, 0, 1}}, 2, 1, 2},
        // A corner on the plane counts as right: a degenerate right triangle, no cap segment.
        {"one corner on the plane", {{0, 0, 0}, {-1, 0, 0}, {-1, 0, 1}}, 2, 1, 0},
        {"all on the plane", {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}}, 0, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto [left, right] = CutAtZero(Victim(MeshOf(c.corners)));
        ASSERT_NE(right, nullptr);
        EXPECT_EQ(Triangles(MeshIn(left)), c.left);
        EXPECT_EQ(Triangles(MeshIn(right)), c.right);
        EXPECT_EQ(state().capPoints.size(), c.capPoints);
        for (const auto& v : MeshIn(left).vertices) EXPECT_LE(v.x, 1e-6f);
        for (const auto& v : MeshIn(right).vertices) EXPECT_GE(v.x, -1e-6f);
        ExpectOriented(MeshIn(left));
        ExpectOriented(MeshIn(right));
    }
}

TEST_F(MeshCutTest, AWholeTriangleKeepsItsCornerOrderEvenWhenItsNormalsDisagree) {
    // Face up, normals down: orienting would swap corners 0 and 2, but only split triangles are oriented.
    auto [left, right] = CutAtZero(Victim(MeshOf({{-1, 0, 0}, {-2, 0, 0}, {-1, 0, 1}}, glm::vec3(0, -1, 0))));
    const Render::Mesh& m = MeshIn(left);
    ASSERT_EQ(m.vertices.size(), 3u);
    EXPECT_EQ(m.vertices[0], glm::vec3(-1, 0, 0));
    EXPECT_EQ(m.vertices[2], glm::vec3(-1, 0, 1));
    // The empty side still gets an object with a mesh, only without vertices or submeshes.
    EXPECT_EQ(MeshIn(right).vertexCount(), 0);
    EXPECT_EQ(MeshIn(right).subMeshCount(), 0);
}

TEST_F(MeshCutTest, NewCornersLieOnThePlaneWithInterpolatedAttributes) {
    auto [left, right] = CutAtZero(Victim(MeshOf({{-1, 0, 0}, {3, 0, 0}, {3, 0, 4}})));
    const Render::Mesh& l = MeshIn(left);
    ASSERT_EQ(l.vertices.size(), 3u);
    // The edge (-1,0,0)→(3,0,0) meets x = 0 a quarter along; (-1,0,0)→(3,0,4) at (0,0,1).
    bool sawEdge = false, sawDiagonal = false;
    for (size_t i = 0; i < 3; ++i) {
        if (glm::length(l.vertices[i] - glm::vec3(0, 0, 0)) < 1e-5f) sawEdge = true;
        if (glm::length(l.vertices[i] - glm::vec3(0, 0, 1)) < 1e-5f) {
            sawDiagonal = true;
            // MeshOf stores z as the second texture coordinate. It runs from 0 to 4 along this
            // edge, so a quarter of the way gives 1.
            EXPECT_NEAR(l.uv[i].y, 1.0f, 1e-5f);
        }
    }
    EXPECT_TRUE(sawEdge);
    EXPECT_TRUE(sawDiagonal);
}

TEST_F(MeshCutTest, OutputObjectsNamesMeshesAndTheCapMaterialAppendedOnce) {
    auto* parent = Engine::GameObject::Create("level");
    parent->transform()->SetPosition({10, 0, 0});
    auto* victim = Victim(MeshOf({{-1, 0, 0}, {1, 0, 0}, {1, 0, 1}}));
    // Passing false keeps the local values, so the victim sits at the parent's world x = 10. With
    // a scale of 2, its corners at local x = -1 and 1 lie at world x = 8 and 12.
    victim->transform()->SetParent(parent->transform(), false);
    victim->transform()->SetLocalScale({2, 2, 2});
    // The anchor is in world space: x = 10 is the victim's own x = 0.
    auto [left, right] = MeshCut::Cut(victim, {10, 0, 0}, {1, 0, 0}, false, Named("cap"));
    // The left half is the victim itself, renamed and with another mesh. The right half is a new
    // object, which has to take over the parent, scale and position.
    EXPECT_EQ(left, victim);
    EXPECT_EQ(left->name(), "left side");
    EXPECT_EQ(right->name(), "right side");
    EXPECT_EQ(MeshIn(left).name, "Split Mesh Left");
    EXPECT_EQ(MeshIn(right).name, "Split Mesh Right");
    EXPECT_EQ(Triangles(MeshIn(left)), 1u);
    EXPECT_EQ(right->transform()->parent(), parent->transform());
    EXPECT_EQ(right->transform()->localScale(), glm::vec3(2));
    EXPECT_EQ(right->transform()->position(), victim->transform()->position());
    // Capping is off in this cut, yet both renderers still go from stone alone to stone plus cap.
    for (auto* go : {left, right}) {
        const auto& ms = go->GetComponent<Render::MeshRenderer>()->sharedMaterials();
        ASSERT_EQ(ms.size(), 2u);
        EXPECT_EQ(ms[1]->name(), "cap");
    }
    // The last material now has the cap's name: a second cut does not append it again.
    auto again = MeshCut::Cut(right, {10.5f, 0, 0}, {1, 0, 0}, false, Named("cap"));
    // World x = 10.5 is 0.25 in the mesh's own space, (10.5 - 10) / 2, which lies inside the right
    // half's range of 0 to 1, so this cut splits it again.
    EXPECT_EQ(again[1]->GetComponent<Render::MeshRenderer>()->sharedMaterials().size(), 2u);
    EXPECT_EQ(state().capSubmeshIndex, 1);
}

// A closed tetrahedron cut through its middle: the caps close both halves.
std::shared_ptr<Render::Mesh> Tetrahedron() {
    const glm::vec3 a(-1, 0, -1), b(1, 0, -1), c(0, 0, 1), d(0, 2, 0);
    // Every three entries are one face. Faces do not share vertices, so the four of them give
    // twelve, and each keeps a flat normal that follows its winding.
    std::vector<glm::vec3> corners = {a, c, b, a, b, d, b, c, d, c, a, d};
    auto mesh = std::make_shared<Render::Mesh>();
    for (size_t i = 0; i < corners.size(); i += 3) {
        const glm::vec3 n = glm::normalize(glm::cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]));
        for (size_t k = 0; k < 3; ++k) {
            mesh->vertices.push_back(corners[i + k]);
            mesh->normals.push_back(n);
            mesh->uv.emplace_back(0, 0);
            mesh->triangles.push_back(static_cast<int32_t>(i + k));
        }
    }
    return mesh;
}

// At y = 1 the plane crosses the three side faces and misses the base at y = 0, which goes to the
// bottom whole.
TEST_F(MeshCutTest, CapsAreEmittedIntoBothHalvesWithOppositeNormals) {
    // Cut at y = 1, normal up: the left part is the bottom.
    auto [bottom, top] = MeshCut::Cut(Victim(Tetrahedron()), {0, 1, 0}, {0, 1, 0}, true, Named("cap"));
    const Render::Mesh& b = MeshIn(bottom);
    const Render::Mesh& t = MeshIn(top);
    ASSERT_EQ(b.subMeshCount(), 2);
    ASSERT_EQ(t.subMeshCount(), 2);
    // Three cut segments chain into one closed triangle (four entries): two fan steps, the second
    // one of zero area from the closing repeat.
    EXPECT_EQ(state().capPoints.size(), 6u);
    ASSERT_EQ(Triangles(b, 1), 2u);
    ASSERT_EQ(Triangles(t, 1), 2u);
    // The plane's normal is the negated direction (down): the bottom's caps take -n (up), the top's +n.
    for (int32_t idx : b.GetTriangles(1)) EXPECT_EQ(b.normals[idx], glm::vec3(0, 1, 0));
    for (int32_t idx : t.GetTriangles(1)) EXPECT_EQ(t.normals[idx], glm::vec3(0, -1, 0));
    for (int32_t idx : b.GetTriangles(1)) EXPECT_NEAR(b.vertices[idx].y, 1.0f, 1e-5f);
    ExpectOriented(b);
    ExpectOriented(t);
}

TEST_F(MeshCutTest, ACapAcrossAZNormalKeepsDistinctTextureCoordinates) {
    // Flip the tetrahedron onto z so the cut normal is along z.
    auto mesh = Tetrahedron();
    // Exchanging y and z is a mirror image, so the windings now run against the normals; the test
    // does not check orientation.
    for (auto& v : mesh->vertices) v = {v.x, v.z, v.y};
    for (auto& n : mesh->normals) n = {n.x, n.z, n.y};
    auto [near, far] = MeshCut::Cut(Victim(mesh), {0, 0, 1}, {0, 0, 1}, true, Named("cap"));
    const Render::Mesh& m = MeshIn(near);
    ASSERT_GE(Triangles(m, 1), 1u);
    const auto& cap = m.GetTriangles(1);
    // If the cap's texture axes collapsed for a normal along z, its corners would all get the same
    // pair of coordinates.
    EXPECT_NE(m.uv[cap[0]], m.uv[cap[1]]);
    EXPECT_NE(m.uv[cap[0]], m.uv[cap[2]]);
    (void)far;
}

TEST_F(MeshCutTest, AVictimWithoutAMeshIsRefusedWithALoggedError) {
    auto* bare = Engine::GameObject::Create("bare");
    auto r = CutAtZero(bare);
    EXPECT_EQ(r[0], nullptr);
    EXPECT_EQ(r[1], nullptr);
    EXPECT_TRUE(tw.HasLineContaining("[MeshCut]"));
}

TEST(MeshMakerTest, EveryTriangleAddsThreeCornersAndEmptyMakersGiveNoSubmesh) {
    Testing::TestWorld tw;
    MeshMaker maker;
    EXPECT_EQ(maker.GetMesh()->subMeshCount(), 0);
    std::array<glm::vec3, 3> v{glm::vec3(0), glm::vec3(1, 0, 0), glm::vec3(0, 0, 1)};
    std::array<glm::vec2, 3> uv{};
    std::array<glm::vec3, 3> n{glm::vec3(0, 1, 0), glm::vec3(0, 1, 0), glm::vec3(0, 1, 0)};
    // Submesh 2 is filled first. Corners are numbered in call order, so it gets 0 to 2 and submesh
    // 0 gets 3 to 5. The count is the highest index used plus one, 3, with submesh 1 left empty
    // between them.
    maker.AddTriangle(v, uv, n, 2);
    maker.AddTriangle(v, uv, n, 0);
    auto mesh = maker.GetMesh();
    EXPECT_EQ(mesh->name, "Generated Mesh");
    EXPECT_EQ(mesh->vertexCount(), 6);
    EXPECT_EQ(mesh->subMeshCount(), 3);
    EXPECT_EQ(mesh->GetTriangles(2), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int32_t>{3, 4, 5}));
    EXPECT_TRUE(mesh->GetTriangles(1).empty());
    EXPECT_TRUE(mesh->tangents.empty());  // none supplied
    EXPECT_EQ(mesh->uv2, mesh->uv);
}

TEST(MeshProjectionTest, VerticesDropAlongTheDirectionOrGoToTheOriginWhenTheyMiss) {
    Render::Mesh mesh;
    mesh.vertices = {{1, 2, 0}, {1, -2, 0}, {5, 0, 5}};
    // Vertices are changed in place. From (1,2,0) the direction (0,-2,1) reaches y = 0 after one
    // full step, at (1,0,1). From (1,-2,0) it only leads further down.
    MeshProjection::PointFloorProjection(mesh, {0, -2, 1});
    EXPECT_NEAR(glm::length(mesh.vertices[0] - glm::vec3(1, 0, 1)), 0.0f, 1e-5f);
    EXPECT_EQ(mesh.vertices[1], glm::vec3(0));  // the plane lies behind it
    EXPECT_EQ(mesh.vertices[2], glm::vec3(0));  // on the plane: no positive distance
}

}  // namespace
