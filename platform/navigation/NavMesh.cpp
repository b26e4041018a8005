#include "platform/navigation/NavMesh.h"

#include "platform/engine/World.h"

namespace Engine::AI {

bool NavMesh::BuildFromScene(int32_t layerMask, const NavMeshBuildSettings& settings) {
    NavMeshBuilder geometry;
    geometry.CollectSources(World::Current(), layerMask);
    return NavigationWorld::Current().Build(geometry, settings);
}

bool NavMesh::SamplePosition(glm::vec3 sourcePosition, NavMeshHit& hit, float maxDistance, int32_t areaMask) {
    NavPoint p;
    hit = NavMeshHit{};
    if (!NavigationWorld::Current().SamplePosition(sourcePosition, maxDistance, areaMask, p)) return false;
    hit.position = p.position;
    hit.distance = glm::distance(p.position, sourcePosition);
    hit.mask = 1 << p.area;
    hit.hit = true;
    return true;
}

bool NavMesh::CalculatePath(glm::vec3 sourcePosition, glm::vec3 targetPosition, int32_t areaMask, NavMeshPath& path) {
    return NavigationWorld::Current().CalculatePath(sourcePosition, targetPosition, areaMask, path);
}

NavMeshTriangulation NavMesh::CalculateTriangulation() { return NavigationWorld::Current().CalculateTriangulation(); }

}  // namespace Engine::AI
