// Re-bakes the navigation meshes of the shipped scenes: navigation/<scene>.navmesh under the assets
// folder for every scene of the index whose load builds a mesh.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "bootstrap/NavigationBake.h"
#include "platform/navigation/NavMesh.h"

// Returns 2 for a wrong argument count, 1 when a write fails or nothing was baked, and 0
// otherwise. A failed write stops the run, leaving files from earlier scenes in place.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: quillory-navbake ASSETS\n";
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    int written = 0;
    for (const std::string& scene : Bootstrap::NavigationBake::Scenes(assets)) {
        const auto bake = Bootstrap::NavigationBake::Bake(assets, scene);
        const std::string file = Engine::AI::NavMesh::BakedFile(scene);
        // A scene without a bake or a file name is skipped, not treated as an error.
        if (!bake || file.empty()) continue;
        const auto bytes = bake->Write();
        const auto path = assets / file;
        // The output stream does not create missing folders, so they must exist before it opens.
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // A failed open also lands here, because writing to an unopened stream leaves it failed.
        if (!out) {
            std::cerr << "[navbake] cannot write " << path << "\n";
            return 1;
        }
        std::cout << "[navbake] " << file << ": " << bake->meshes.size() << " mesh, "
                  << bytes.size() << " bytes\n";
        ++written;
    }
    std::cout << "[navbake] " << written << " scenes baked\n";
    return written > 0 ? 0 : 1;
}
