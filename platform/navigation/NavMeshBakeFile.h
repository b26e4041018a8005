#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine::AI {

using NavMeshInputHash = std::array<uint8_t, 32>;

// A scene's navigation meshes baked ahead of time, each under the hash of the whole input its build
// read (geometry, settings and carved footprints), with the uncarved walkable cells a later carving
// rebuild starts from. Loading an entry gives the very mesh data the build would make.
class NavMeshBakeFile {
public:
    static constexpr uint32_t kVersion = 1;

    struct Mesh {
        NavMeshInputHash input{};
        int32_t polygonCount = 0;
        std::vector<uint8_t> data;  // as the mesh builder made it, before the mesh took it in
    };

    // The hash of the geometry and settings alone (what the uncarved cells were built from).
    NavMeshInputHash geometry{};
    std::vector<Mesh> meshes;
    // The uncarved compact heightfield, compressed; empty when no obstacle may carve.
    std::vector<uint8_t> uncarved;

    const Mesh* Find(const NavMeshInputHash& input) const;

    std::vector<uint8_t> Write() const;
    // The file's meshes, or nullopt with the reason in `error` (truncated, wrong magic or version,
    // damaged body).
    static std::optional<NavMeshBakeFile> Parse(const std::vector<uint8_t>& bytes, std::string& error);

    enum class ReadStatus { Read, Missing, Unreadable };
    // Reads and parses the file; on a failure nothing is kept and `error` says why.
    static ReadStatus Read(const std::filesystem::path& path, NavMeshBakeFile& out, std::string& error);
};

}  // namespace Engine::AI
