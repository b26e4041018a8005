/*
 * Tests navigation meshes baked to a file ahead of time and loaded in place of a build. Helpers
 * lay out a small level, bake it in a world of its own and place the bytes where a scene build
 * looks for them. Some tests put a different mesh under the right hashes, because an honest file
 * gives the same mesh as a build and could not show which one was used. Others spoil the file and
 * expect a logged reason and a mesh equal to a fresh build.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshBakeFile.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/BoxCollider.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

using Engine::GameObject;
using namespace Engine::AI;

namespace {

void Box(glm::vec3 pos, glm::vec3 size) {
    // The object goes into the current world, so a TestWorld must be alive before this is called.
    auto* go = GameObject::Create("Box");
    go->transform()->SetPosition(pos);
    go->AddComponent<Engine::BoxCollider>()->SetSize(size);
}

// A floor with a wall across it, and a barrier that carves when switched on.
NavMeshObstacle& Level(float wallLength) {
    // Positions are centres and sizes are full lengths: the floor's top is at -0.5 + 0.5 = 0. A
    // wall of length 8 covers x from -4 to 4 and leaves a way round at both ends, as the floor
    // reaches 10 on either side.
    Box({0, -0.5f, 0}, {20, 1, 20});
    Box({0, 1, 0}, {wallLength, 2, 1});
    auto* go = GameObject::Create("Barrier");
    go->transform()->SetPosition({0, 0.5f, -3});
    auto* obstacle = go->AddComponent<NavMeshObstacle>();
    // As wide as the floor, so carving cuts it right across at z = -3.
    obstacle->size = {20, 1, 1};
    return *obstacle;
}

// The file the bake tool would write for the level, with or without the barrier's carved state.
NavMeshBakeFile Baked(float wallLength, bool carved = false) {
    Testing::TestWorld tw;
    Level(wallLength);
    auto& nav = NavigationWorld::Current();
    // Comes before the build, whose results are to be kept.
    nav.KeepBakes();
    EXPECT_TRUE(NavMesh::BuildFromScene());
    // Adds a second mesh, for the barrier's carved state, after the open one at index 0.
    if (carved) nav.BuildEachObstacleAlone();
    // Returned by value, so the result outlives the world that ends here.
    return nav.Bakes();
}

std::vector<uint8_t> Bytes(const NavMeshBakeFile& f) { return f.Write(); }

void Place(const Testing::TempDir& dir, const std::vector<uint8_t>& bytes) {
    // An output stream does not create missing directories, so without this the file would not be
    // written.
    std::filesystem::create_directories(dir / "navigation");
    // The stream is a temporary: it is flushed and closed at the end of the statement, before a
    // test builds from the file.
    std::ofstream(dir / "navigation/Level.navmesh", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

TEST(NavMeshBakeFile, ABakeHoldsTheMeshAndTheUncarvedCellsAndReadsBack) {
    const NavMeshBakeFile baked = Baked(8);
    ASSERT_EQ(baked.meshes.size(), 1u);
    EXPECT_GT(baked.meshes[0].polygonCount, 0);
    EXPECT_FALSE(baked.uncarved.empty());  // an obstacle may carve
    std::string error;
    const auto back = NavMeshBakeFile::Parse(Bytes(baked), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->geometry, baked.geometry);
    ASSERT_EQ(back->meshes.size(), 1u);
    EXPECT_EQ(back->meshes[0].input, baked.meshes[0].input);
    EXPECT_EQ(back->meshes[0].data, baked.meshes[0].data);
    EXPECT_EQ(back->uncarved, baked.uncarved);

    const NavMeshBakeFile withCarve = Baked(8, true);
    ASSERT_EQ(withCarve.meshes.size(), 2u);
    // The open mesh must not depend on whether the carved state is baked too; only the second
    // entry has another input hash.
    EXPECT_EQ(withCarve.meshes[0].data, baked.meshes[0].data);
    EXPECT_NE(withCarve.meshes[1].input, baked.meshes[0].input);
}

TEST(NavMeshBakeFile, BadFilesAreRefusedWithTheirReason) {
    const std::vector<uint8_t> good = Bytes(Baked(8));
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> spoil;
        const char* reason;
    };
    // Each reason is a fragment of the expected message. A changed length is reported before the
    // content is judged, so the checksum case flips a bit and keeps the size. Byte 0 belongs to
    // the magic and byte 8 to the version.
    const Case cases[] = {
        {"empty", [](auto& b) { b.clear(); }, "truncated"},
        {"cut in the header", [](auto& b) { b.resize(10); }, "truncated"},
        {"cut in the body", [](auto& b) { b.resize(b.size() / 2); }, "expected"},
        {"one byte more", [](auto& b) { b.push_back(0); }, "expected"},
        {"wrong magic", [](auto& b) { b[0] = 'X'; }, "not a baked"},
        {"wrong version", [](auto& b) { b[8] = static_cast<uint8_t>(NavMeshBakeFile::kVersion + 1); }, "version"},
        {"flipped byte in the body", [](auto& b) { b[b.size() / 2] ^= 0x10; }, "checksum"},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that the damage does not add up.
        std::vector<uint8_t> bytes = good;
        c.spoil(bytes);
        std::string error;
        EXPECT_FALSE(NavMeshBakeFile::Parse(bytes, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
    NavMeshBakeFile out;
    std::string error;
    // A file that isn't there has a status of its own, apart from the parse failures above.
    EXPECT_EQ(NavMeshBakeFile::Read("/nonexistent/Level.navmesh", out, error), NavMeshBakeFile::ReadStatus::Missing);
}

// The baked mesh is used as it stands: a file holding another level's mesh under this level's
// hashes gives that mesh, with no build and no line.
TEST(NavMeshBakeFile, AMatchingFileIsLoadedInsteadOfBuilt) {
    NavMeshBakeFile baked = Baked(8);
    const NavMeshBakeFile other = Baked(16);
    baked.meshes[0].data = other.meshes[0].data;
    // The polygon count belongs to the mesh and moves with it, while the hashes stay those of the
    // level with wall length 8.
    baked.meshes[0].polygonCount = other.meshes[0].polygonCount;
    Testing::TempDir dir;
    // Written out anew after the swap, so the file is consistent in itself and is accepted.
    Place(dir, Bytes(baked));

    std::vector<int32_t> expected;
    {
        // Builds the reference from geometry in a world that ends before the one under test
        // begins.
        Testing::TestWorld tw;
        Level(16);
        ASSERT_TRUE(NavMesh::BuildFromScene());
        expected = NavMesh::CalculateTriangulation().indices;
    }
    Testing::TestWorld tw;
    tw.world().resources().SetDataRoot(dir.path());
    Level(8);
    ASSERT_TRUE(NavMesh::BuildFromScene("Level"));
    EXPECT_FALSE(tw.HasLineContaining("[Navigation]"));
    // The scene has a wall of length 8, but the mesh is that of length 16, which only the file can
    // have supplied.
    EXPECT_EQ(NavMesh::CalculateTriangulation().indices, expected);
}

// A carving rebuild whose input the file holds takes that entry: here one holding the open mesh
// under the carved state's hash, so the carve leaves the mesh open.
TEST(NavMeshBakeFile, ACarvedStateInTheFileIsLoadedAtItsRebuild) {
    NavMeshBakeFile baked = Baked(8, true);
    ASSERT_EQ(baked.meshes.size(), 2u);
    baked.meshes[1].data = baked.meshes[0].data;
    baked.meshes[1].polygonCount = baked.meshes[0].polygonCount;
    Testing::TempDir dir;
    Place(dir, Bytes(baked));
    Testing::TestWorld tw;
    tw.world().resources().SetDataRoot(dir.path());
    auto& obstacle = Level(8);
    ASSERT_TRUE(NavMesh::BuildFromScene("Level"));
    // A copy taken before carving, to compare with afterwards.
    const auto open = NavMesh::CalculateTriangulation().indices;
    obstacle.SetCarving(true);
    // A real carve would cut the floor and change the indices; equal ones show that the file's
    // entry was taken.
    EXPECT_EQ(NavMesh::CalculateTriangulation().indices, open);
    EXPECT_FALSE(tw.HasLineContaining("[Navigation]"));
}

// Each way a file fails gives one tagged line and the mesh a fresh build gives; a carving rebuild
// from the baked cells gives what one from the geometry does.
TEST(NavMeshBakeFile, AStaleMissingOrCorruptFileIsLoggedAndTheMeshBuilt) {
    const std::vector<uint8_t> good = Bytes(Baked(8));
    const std::vector<uint8_t> withCarve = Bytes(Baked(8, true));
    std::vector<uint8_t> corrupt = good;
    // Flips one bit near the end and keeps the length, so it is the checksum that has to notice.
    corrupt[corrupt.size() - 3] ^= 1;
    struct Case {
        const char* name;
        float wall;
        // Null means that no file is placed.
        const std::vector<uint8_t>* file;
        Engine::LogType type;
        // Part of the expected log line; empty means that nothing may be logged, and the type is
        // then not significant.
        const char* line;
    };
    // The stale case gives a wall of length 9 to a file baked for length 8, so the file is intact
    // but its geometry differs.
    const Case cases[] = {
        {"current", 8, &good, Engine::LogType::Log, ""},
        {"current, the carve baked too", 8, &withCarve, Engine::LogType::Log, ""},
        {"stale", 9, &good, Engine::LogType::Warning, "baked from other geometry"},
        {"missing", 8, nullptr, Engine::LogType::Warning, "no baked navigation mesh for \"Level\""},
        {"corrupt", 8, &corrupt, Engine::LogType::Error, "navigation/Level.navmesh is corrupt (checksum"},
    };
    for (const Case& c : cases) {
        NavMeshTriangulation open, carved;
        {
            // The reference meshes, open and carved, come from a build without a scene name in a
            // separate world.
            Testing::TestWorld tw;
            auto& obstacle = Level(c.wall);
            ASSERT_TRUE(NavMesh::BuildFromScene());
            open = NavMesh::CalculateTriangulation();
            obstacle.SetCarving(true);
            carved = NavMesh::CalculateTriangulation();
        }
        Testing::TempDir dir;
        if (c.file) Place(dir, *c.file);
        Testing::TestWorld tw;
        // Must be set before the build, which looks for the file under this root.
        tw.world().resources().SetDataRoot(dir.path());
        auto& obstacle = Level(c.wall);
        ASSERT_TRUE(NavMesh::BuildFromScene("Level")) << c.name;
        if (*c.line) {
            EXPECT_EQ(tw.CountContaining(c.type, "[Navigation]"), 1) << c.name;
            EXPECT_EQ(tw.CountContaining(c.type, c.line), 1) << c.name;
        }
        // Counts both severities together, so a corrupt file that also gave a warning would fail
        // with 2 instead of 1.
        EXPECT_EQ(tw.CountContaining(Engine::LogType::Warning, "[Navigation]") +
                      tw.CountContaining(Engine::LogType::Error, "[Navigation]"),
                  *c.line ? 1 : 0)
            << c.name;
        EXPECT_EQ(NavMesh::CalculateTriangulation().indices, open.indices) << c.name;
        EXPECT_EQ(NavMesh::CalculateTriangulation().vertices, open.vertices) << c.name;
        // The carved mesh may come from the file, from its uncarved cells or from a build out of
        // geometry, depending on the case. It must be the same mesh each time, down to the exact
        // vertices.
        obstacle.SetCarving(true);
        EXPECT_EQ(NavMesh::CalculateTriangulation().indices, carved.indices) << c.name;
        EXPECT_EQ(NavMesh::CalculateTriangulation().vertices, carved.vertices) << c.name;
    }
}

TEST(NavMeshBakeFile, OnlyPlainSceneNamesNameAFile) {
    EXPECT_EQ(NavMesh::BakedFile("Tutorial_battle"), "navigation/Tutorial_battle.navmesh");
    // A name with a slash, a dot or a space, or an empty one, gives no path at all, so a scene
    // name can't lead out of the navigation directory.
    for (const char* bad : {"", "../x", "a/b", "a.b", "a b"}) EXPECT_EQ(NavMesh::BakedFile(bad), "") << bad;
}
