/*
 * Ties JSON keys to the fields of the obstacle and agent components, so that the registry can fill
 * them in by name.
 */
#include "platform/navigation/NavigationComponents.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshObstacle.h"

namespace Engine::AI {

void RegisterNavigationComponents(ComponentRegistry& registry) {
    // Two keys need a setter instead of a plain field. The shape arrives as an integer, 0 for a
    // capsule and 1 for a box, and is cast without a range check. Carving goes through SetCarving,
    // so that changing it on an enabled obstacle also marks the mesh for rebuilding.
    registry.Register<NavMeshObstacle>("NavMeshObstacle")
        .Setter("shape", [](NavMeshObstacle& o, const Json& j) { o.shape = static_cast<NavMeshObstacleShape>(j.get<int32_t>()); })
        .Field("center", &NavMeshObstacle::center)
        .Field("size", &NavMeshObstacle::size)
        .Field("radius", &NavMeshObstacle::radius)
        .Field("height", &NavMeshObstacle::height)
        .Field("carvingMoveThreshold", &NavMeshObstacle::carvingMoveThreshold)
        .Setter("carving", [](NavMeshObstacle& o, const Json& j) { o.SetCarving(j.get<bool>()); });
    registry.Register<NavMeshAgent>("NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("autoBraking", &NavMeshAgent::autoBraking)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("areaMask", &NavMeshAgent::areaMask);
}

}  // namespace Engine::AI
