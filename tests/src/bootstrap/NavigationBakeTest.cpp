#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "ComponentScan.h"
#include "bootstrap/NavigationBake.h"
#include "platform/navigation/NavMesh.h"

namespace {

std::vector<uint8_t> ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

// Each scene whose load builds a navigation mesh ships the file baked from it, equal byte for byte
// to a bake of the scene as it stands; no file is left over from a scene that builds none.
TEST(ContentNavigation, EveryBakedMeshIsTheBuildOfItsSceneAsItStands) {
    const auto assets = ComponentScan::Root() / "assets";
    const std::string redo = std::string("re-bake with `") + Bootstrap::NavigationBake::kCommand + "`";
    std::set<std::string> expected;
    for (const std::string& scene : Bootstrap::NavigationBake::Scenes(assets)) {
        const auto bake = Bootstrap::NavigationBake::Bake(assets, scene);
        if (!bake) continue;
        const std::string file = Engine::AI::NavMesh::BakedFile(scene);
        ASSERT_FALSE(file.empty()) << scene;
        expected.insert(file);
        const auto path = assets / file;
        ASSERT_TRUE(std::filesystem::is_regular_file(path)) << scene << " builds a mesh but ships no " << file << ": " << redo;
        EXPECT_TRUE(ReadBytes(path) == bake->Write()) << file << " is not the mesh of \"" << scene << "\" as it stands: " << redo;
    }
    EXPECT_GE(expected.size(), 4u);
    for (const auto& e : std::filesystem::directory_iterator(assets / "navigation")) {
        const std::string file = "navigation/" + e.path().filename().string();
        EXPECT_TRUE(expected.count(file)) << file << " belongs to no scene that builds a mesh: " << redo;
    }
}
