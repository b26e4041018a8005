#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace Engine::AI {

enum class NavMeshPathStatus : int32_t { PathComplete = 0, PathPartial = 1, PathInvalid = 2 };

// A computed path, reusable across queries: its corner points and whether it reaches the target.
class NavMeshPath {
public:
    const std::vector<glm::vec3>& corners() const { return corners_; }
    NavMeshPathStatus status() const { return status_; }
    void ClearCorners();
    // Copies up to results.size() corners; returns how many.
    int32_t GetCornersNonAlloc(std::span<glm::vec3> results) const;
    // Length along the corners.
    float Length() const;

    void Assign(std::vector<glm::vec3> corners, NavMeshPathStatus status);

private:
    std::vector<glm::vec3> corners_;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
};

}  // namespace Engine::AI
