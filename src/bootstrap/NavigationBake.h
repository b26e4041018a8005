#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/navigation/NavMeshBakeFile.h"

namespace Bootstrap {

// The baked navigation meshes of the shipped scenes, made as the game makes them: each scene loaded
// into a fresh world set up from the assets, its mesh built by whichever module builds it on load.
class NavigationBake {
public:
    // The one command that re-bakes the shipped files (from the source folder).
    static constexpr const char* kCommand = "build/tools/navbake/quillory-navbake assets";

    // The scenes of the scene index, in its order.
    static std::vector<std::string> Scenes(const std::filesystem::path& assets);
    // The scene's bake (its mesh as loaded, and with each of its obstacles carving alone where it was
    // placed); nullopt when its load builds no mesh.
    static std::optional<Engine::AI::NavMeshBakeFile> Bake(const std::filesystem::path& assets, const std::string& scene);
};

}  // namespace Bootstrap
