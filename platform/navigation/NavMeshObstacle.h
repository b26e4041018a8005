#pragma once
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Behaviour.h"

namespace Engine::AI {

enum class NavMeshObstacleShape : int32_t { Capsule = 0, Box = 1 };

// A volume that cuts a hole in the navigation mesh while it is enabled and carving.
class NavMeshObstacle : public Behaviour {
public:
    ~NavMeshObstacle() override;
    NavMeshObstacleShape shape = NavMeshObstacleShape::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    float radius = 0.5f;
    float height = 2.0f;
    // Moving farther than this re-carves.
    float carvingMoveThreshold = 0.1f;

    bool carving() const { return carving_; }
    void SetCarving(bool on);

    // The carved footprint in world space (a convex polygon on the ground) and its height range.
    void Footprint(std::vector<glm::vec3>& polygon, float& minY, float& maxY) const;
    // Where it was when last carved.
    glm::vec3 carvedPosition{0.0f};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool carving_ = false;
};

}  // namespace Engine::AI
