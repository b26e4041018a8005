#pragma once
#include <cstdint>
#include <limits>
#include <string>

#include <glm/glm.hpp>

#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavMeshPath.h"
#include "platform/navigation/NavigationWorld.h"

namespace Engine::AI {

struct NavMeshHit {
    glm::vec3 position{std::numeric_limits<float>::infinity()};
    float distance = std::numeric_limits<float>::infinity();
    int32_t mask = 0;  // the area bit of the polygon found
    bool hit = false;
};

// The navigation queries game code calls, on the current world's mesh.
class NavMesh {
public:
    static constexpr int32_t AllAreas = -1;

    // Builds the current world's mesh from the solid boxes and meshes of its scene.
    static bool BuildFromScene(int32_t layerMask = -1, const NavMeshBuildSettings& settings = {});
    // The same for the named scene, loading its baked file instead when the file was baked from this
    // geometry (a missing, stale or unreadable file is logged, and the mesh built as above).
    static bool BuildFromScene(const std::string& scene, int32_t layerMask = -1, const NavMeshBuildSettings& settings = {});
    // Where the scene's baked file lies under the data root; empty for a name that is no plain file name.
    static std::string BakedFile(const std::string& scene);
    // The nearest point of the mesh within maxDistance of source (any area in the mask).
    static bool SamplePosition(glm::vec3 sourcePosition, NavMeshHit& hit, float maxDistance, int32_t areaMask);
    // Fills path (cleared first); false and an invalid path when no path starts or ends near the points.
    static bool CalculatePath(glm::vec3 sourcePosition, glm::vec3 targetPosition, int32_t areaMask, NavMeshPath& path);
    static NavMeshTriangulation CalculateTriangulation();
};

}  // namespace Engine::AI
