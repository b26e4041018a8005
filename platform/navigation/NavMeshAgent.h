#pragma once
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"
#include "platform/navigation/NavMeshPath.h"
#include "platform/navigation/NavigationWorld.h"

namespace Engine::AI {

enum class ObstacleAvoidanceType : int32_t {
    NoObstacleAvoidance = 0,
    LowQualityObstacleAvoidance = 1,
    MedQualityObstacleAvoidance = 2,
    GoodQualityObstacleAvoidance = 3,
    HighQualityObstacleAvoidance = 4
};

struct OffMeshLinkData {
    bool valid = false;
    bool activated = false;
    glm::vec3 startPos{0.0f};
    glm::vec3 endPos{0.0f};
};

// Moves its object over the navigation mesh along a path to a destination, in its Update. A
// destination's path is computed at the agent's next update (pending until then). Agents do not
// avoid each other; the mesh has no off-mesh links.
class NavMeshAgent : public Behaviour {
public:
    float speed = 3.5f;
    float angularSpeed = 120.0f;
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    bool autoBraking = true;
    bool autoRepath = true;
    bool autoTraverseOffMeshLink = true;
    bool updatePosition = true;
    bool updateRotation = true;
    float radius = 0.5f;
    float height = 2.0f;
    int32_t areaMask = -1;
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::HighQualityObstacleAvoidance;

    // False (logged) unless the agent is enabled and on the mesh.
    bool SetDestination(glm::vec3 target);
    glm::vec3 destination() const { return destination_; }
    // Follows a computed path at once; false for an invalid or empty one.
    bool SetPath(const NavMeshPath& path);
    void ResetPath();
    // A path from the agent's position into `path`, without following it.
    bool CalculatePath(glm::vec3 target, NavMeshPath& path) const;
    // Whether that path would be complete.
    bool CanReach(glm::vec3 target) const;
    bool Warp(glm::vec3 position);

    bool hasPath() const { return hasPath_; }
    bool pathPending() const { return pathPending_; }
    NavMeshPathStatus pathStatus() const { return path_.status(); }
    const NavMeshPath& path() const { return path_; }
    // Along the rest of the path; while a path is pending, the last value.
    float remainingDistance() const { return remainingDistance_; }
    bool isStopped() const { return isStopped_; }
    void SetIsStopped(bool stopped) { isStopped_ = stopped; }
    bool isOnNavMesh() const { return onMesh_; }
    bool isOnOffMeshLink() const { return false; }
    void CompleteOffMeshLink() {}
    OffMeshLinkData nextOffMeshLinkData() const { return {}; }
    glm::vec3 velocity() const { return velocity_; }
    void SetVelocity(glm::vec3 v) { velocity_ = v; }
    glm::vec3 desiredVelocity() const { return desiredVelocity_; }
    glm::vec3 nextPosition() const { return point_.position; }
    glm::vec3 steeringTarget() const;

    void Update() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Place(glm::vec3 position);
    void Adopt(const NavMeshPath& path);
    void UpdateRemaining();

    NavMeshPath path_;
    size_t corner_ = 0;
    glm::vec3 destination_{0.0f};
    bool hasPath_ = false;
    bool pathPending_ = false;
    bool isStopped_ = false;
    bool onMesh_ = false;
    float remainingDistance_ = 0.0f;
    glm::vec3 velocity_{0.0f};
    glm::vec3 desiredVelocity_{0.0f};
    NavPoint point_;
    uint64_t meshVersion_ = 0;
};

}  // namespace Engine::AI
