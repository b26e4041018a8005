/*
 * Runs a nearest-polygon search and Detour's own findNearestPoly on the same inputs and requires
 * the same polygon reference and the same point. The meshes come from a small scene baked here and
 * from the navmesh files in the source tree. Each one is loaded into a Detour mesh and query, its
 * tile's footprints are made once, and a grid of points is then tried with several boxes, two
 * filters, and with and without the footprints. Hits and misses are counted so that a mesh must
 * give plenty of both.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshBakeFile.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/navigation/NearestPolygonQuery.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "support/TestWorld.h"

using Engine::GameObject;
using namespace Engine::AI;

namespace {

void Box(glm::vec3 pos, glm::vec3 size) {
    auto* go = GameObject::Create("Box");
    go->transform()->SetPosition(pos);
    go->AddComponent<Engine::BoxCollider>()->SetSize(size);
}

// A floor with a wall, a platform two units up, a mesh panel beyond the floor's edge and a barrier
// that carves a gap: the meshes of it open and carved.
std::vector<NavMeshBakeFile::Mesh> SceneMeshes() {
    Testing::TestWorld tw;
    // The box is centred on its position, so this floor spans y from -1 to 0. Its top is at 0,
    // where the wall and the platform stand, and its edge is at x = 10, where the panel begins.
    Box({0, -0.5f, 0}, {20, 1, 20});
    Box({0, 1, 0}, {8, 2, 1});
    Box({-7, 1, 7}, {3, 2, 3});
    auto* panel = GameObject::Create("Panel")->AddComponent<Engine::MeshCollider>();
    // Both triangles wind so that their normals point up: for 0, 2, 1 the edges (4, 0, 4) and (4,
    // 0, 0) have a cross product along +y.
    panel->SetMesh({{10, 0, -2}, {14, 0, -2}, {14, 0, 2}, {10, 0, 2}}, {0, 2, 1, 0, 3, 2});
    auto* go = GameObject::Create("Barrier");
    go->transform()->SetPosition({0, 0.5f, -3});
    go->AddComponent<NavMeshObstacle>()->size = {20, 1, 1};
    auto& nav = NavigationWorld::Current();
    // Asked for before the build, because the meshes returned at the end are read from the kept
    // bakes.
    nav.KeepBakes();
    EXPECT_TRUE(NavMesh::BuildFromScene());
    nav.BuildEachObstacleAlone();
    return nav.Bakes().meshes;
}

// Owns one Detour mesh and the query over it for the length of a test pass. A failed init is
// reported as a test failure, and the constructor carries on.
struct Detour {
    dtNavMesh* mesh = dtAllocNavMesh();
    dtNavMeshQuery* query = dtAllocNavMeshQuery();
    explicit Detour(const std::vector<uint8_t>& bytes) {
        // The mesh takes over this buffer through DT_TILE_FREE_DATA and releases it with Detour's
        // allocator, so it must come from dtAlloc and cannot be the caller's vector.
        auto* data = static_cast<unsigned char*>(dtAlloc(bytes.size(), DT_ALLOC_PERM));
        std::memcpy(data, bytes.data(), bytes.size());
        EXPECT_FALSE(dtStatusFailed(mesh->init(data, static_cast<int>(bytes.size()), DT_TILE_FREE_DATA)));
        EXPECT_FALSE(dtStatusFailed(query->init(mesh, 4096)));
    }
    // The query points into the mesh, so it goes first.
    ~Detour() {
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
    // A copy would hold the same two pointers and free them a second time.
    Detour(const Detour&) = delete;
    Detour& operator=(const Detour&) = delete;
};

}  // namespace

// Over every mesh of a test scene and of the game's levels, points all over and around each mesh
// (on it, above, below, beyond its rim), with the path-end box and larger ones: the search gives
// Detour's own polygon and point, bit for bit.
TEST(NavigationNearestPolygon, ChoosesDetoursPolygonAndPointEverywhere) {
    std::vector<std::pair<std::string, NavMeshBakeFile::Mesh>> meshes;
    for (const auto& m : SceneMeshes()) meshes.emplace_back("scene", m);
    for (const char* level : {"BattleRoyale_aership2_final2", "GemsGrab_crystal_yard", "Tutorial"}) {
        NavMeshBakeFile file;
        std::string error;
        ASSERT_EQ(NavMeshBakeFile::Read(std::string(QUIL_SOURCE_DIR) + "/assets/navigation/" + level + ".navmesh", file,
                                        error),
                  NavMeshBakeFile::ReadStatus::Read)
            << level << ": " << error;
        // Copied, since the file that holds them ends with this turn of the loop.
        for (const auto& m : file.meshes) meshes.emplace_back(level, m);
    }
    ASSERT_GE(meshes.size(), 5u);
    // Detour takes half sizes: {1, 2, 1} searches a box 2 wide, 4 high and 2 deep around the
    // point. The last box is thin and tall, so it finds surfaces far above or below but hardly to
    // the side.
    const float extents[][3] = {{1.0f, 2.0f, 1.0f}, {3.0f, 3.0f, 3.0f}, {0.2f, 6.0f, 0.2f}};
    dtQueryFilter all, none;
    all.setIncludeFlags(0xffff);
    // A polygon passes only if it shares a flag with the include mask, so a mask of 0 rejects them
    // all and the result of a miss is compared too.
    none.setIncludeFlags(0);
    for (const auto& [name, m] : meshes) {
        Detour detour(m.data);
        // The cast picks the public const overload of getTile; the non-const one is private to
        // dtNavMesh. A mesh made from a single tile's data holds that tile at index 0.
        const dtMeshTile* tile = static_cast<const dtNavMesh*>(detour.mesh)->getTile(0);
        ASSERT_TRUE(tile && tile->header) << name;
        const NearestPolygonQuery::Footprints footprints = NearestPolygonQuery::FootprintsOf(tile);
        const float* lo = tile->header->bmin;
        const float* hi = tile->header->bmax;
        // The longer side is cut into 150 steps, so a level 30 units long is sampled every 0.2
        // units and the work does not grow with its size.
        const float step = std::max(hi[0] - lo[0], hi[2] - lo[2]) / 150.0f;
        int found = 0, missed = 0;
        for (float x = lo[0] - 2; x <= hi[0] + 2; x += step) {
            for (float z = lo[2] - 2; z <= hi[2] + 2; z += step * 1.07f) {
                for (float y : {lo[1] - 0.5f, lo[1] + 0.3f, 0.5f * (lo[1] + hi[1]), hi[1] + 0.7f}) {
                    const float p[3] = {x, y, z};
                    for (const auto& e : extents) {
                        for (const dtQueryFilter* f : {&all, &none}) {
                            dtPolyRef want = 0;
                            // Both searches start from the same values, so a point that only one
                            // of them writes on a miss shows up as a difference.
                            float wantAt[3] = {-1, -1, -1};
                            ASSERT_FALSE(dtStatusFailed(detour.query->findNearestPoly(p, e, f, &want, wantAt)));
                            // With the mesh's footprints made ahead and without them.
                            for (const NearestPolygonQuery::Footprints* boxes : {&footprints, static_cast<decltype(&footprints)>(nullptr)}) {
                                dtPolyRef got = 0;
                                float gotAt[3] = {-1, -1, -1};
                                ASSERT_FALSE(dtStatusFailed(
                                    NearestPolygonQuery::Find(*detour.query, p, e, *f, &got, gotAt, boxes)));
                                ASSERT_EQ(got, want) << name << " at " << x << "," << y << "," << z << " box " << e[0];
                                // Comparing bytes is stricter than comparing floats: 0.0 and -0.0
                                // are equal as numbers but differ here.
                                ASSERT_EQ(std::memcmp(gotAt, wantAt, sizeof gotAt), 0)
                                    << name << " at " << x << "," << y << "," << z << " box " << e[0];
                            }
                            (want ? found : missed) += 1;
                        }
                    }
                }
            }
        }
        // The points cover both the mesh and the space around it.
        EXPECT_GT(found, 1000) << name;
        // Each point adds twelve to the two counts: three boxes, two filters, with and without
        // footprints. The filter that includes nothing accounts for six of them, all misses.
        EXPECT_GT(missed, 1000) << name;
    }
}
