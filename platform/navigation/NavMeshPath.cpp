/*
 * Holds a path's corners together with its status; both change in one step, so a cleared path is
 * also an invalid one.
 */
#include "platform/navigation/NavMeshPath.h"

#include <algorithm>

namespace Engine::AI {

void NavMeshPath::ClearCorners() {
    corners_.clear();
    status_ = NavMeshPathStatus::PathInvalid;
}

int32_t NavMeshPath::GetCornersNonAlloc(std::span<glm::vec3> results) const {
    const size_t n = std::min(results.size(), corners_.size());
    std::copy_n(corners_.begin(), n, results.begin());
    return static_cast<int32_t>(n);
}

float NavMeshPath::Length() const {
    float sum = 0;
    // Starts at the second corner, so a path with no corner or just one has length 0.
    for (size_t i = 1; i < corners_.size(); ++i) sum += glm::distance(corners_[i - 1], corners_[i]);
    return sum;
}

void NavMeshPath::Assign(std::vector<glm::vec3> corners, NavMeshPathStatus status) {
    corners_ = std::move(corners);
    status_ = status;
}

}  // namespace Engine::AI
