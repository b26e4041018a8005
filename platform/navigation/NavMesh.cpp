/*
 * Static entry points that forward navigation queries to the current world's NavigationWorld.
 * Building gathers the scene geometry first and, for a named scene, also tries to read a baked
 * file to pass along. SamplePosition translates the internal NavPoint into the NavMeshHit that
 * callers see.
 */
#include "platform/navigation/NavMesh.h"

#include <algorithm>
#include <memory>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/navigation/NavMeshBakeFile.h"

namespace Engine::AI {

bool NavMesh::BuildFromScene(int32_t layerMask, const NavMeshBuildSettings& settings) {
    NavMeshBuilder geometry;
    geometry.CollectSources(World::Current(), layerMask);
    return NavigationWorld::Current().Build(geometry, settings);
}

std::string NavMesh::BakedFile(const std::string& scene) {
    // Only ASCII letters, digits, "_" and "-" pass, so "Level_01" gives
    // "navigation/Level_01.navmesh", while "a/b" gives an empty string, which the named build
    // treats as a missing file.
    const bool plain = !scene.empty() && std::all_of(scene.begin(), scene.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
    return plain ? "navigation/" + scene + ".navmesh" : std::string{};
}

bool NavMesh::BuildFromScene(const std::string& scene, int32_t layerMask, const NavMeshBuildSettings& settings) {
    NavMeshBuilder geometry;
    // The geometry is collected even when a baked file exists, because Build is given both.
    geometry.CollectSources(World::Current(), layerMask);
    std::shared_ptr<const NavMeshBakeFile> baked;
    const std::string file = BakedFile(scene);
    NavMeshBakeFile read;
    std::string error;
    switch (file.empty() ? NavMeshBakeFile::ReadStatus::Missing
                         : NavMeshBakeFile::Read(Resources::Current().dataRoot() / file, read, error)) {
        case NavMeshBakeFile::ReadStatus::Read:
            baked = std::make_shared<const NavMeshBakeFile>(std::move(read));
            break;
        case NavMeshBakeFile::ReadStatus::Missing:
            Debug::LogWarning("[Navigation] no baked navigation mesh for \"" + scene + "\": building it from the scene");
            break;
        case NavMeshBakeFile::ReadStatus::Unreadable:
            Debug::LogError("[Navigation] the baked navigation mesh " + file + " is corrupt (" + error +
                            "): building it from the scene");
            break;
    }
    // baked is still null after a missing or unreadable file, which leaves Build with the geometry
    // alone.
    return NavigationWorld::Current().Build(geometry, settings, std::move(baked), scene);
}

bool NavMesh::SamplePosition(glm::vec3 sourcePosition, NavMeshHit& hit, float maxDistance, int32_t areaMask) {
    NavPoint p;
    // Reset before the query, so a failed search leaves infinite position and distance and hit
    // false, not values from an earlier call.
    hit = NavMeshHit{};
    if (!NavigationWorld::Current().SamplePosition(sourcePosition, maxDistance, areaMask, p)) return false;
    hit.position = p.position;
    hit.distance = glm::distance(p.position, sourcePosition);
    // Turns the area index into the bit form used by area masks: area 3 gives 8.
    hit.mask = 1 << p.area;
    hit.hit = true;
    return true;
}

bool NavMesh::CalculatePath(glm::vec3 sourcePosition, glm::vec3 targetPosition, int32_t areaMask, NavMeshPath& path) {
    return NavigationWorld::Current().CalculatePath(sourcePosition, targetPosition, areaMask, path);
}

NavMeshTriangulation NavMesh::CalculateTriangulation() { return NavigationWorld::Current().CalculateTriangulation(); }

}  // namespace Engine::AI
