/*
 * Guards access to single points and derives the world-space points that bounds() encloses.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"

namespace Render {

void LineRenderer::SetPosition(int32_t index, glm::vec3 p) {
    if (index >= 0 && index < positionCount()) positions_[static_cast<size_t>(index)] = p;
}

glm::vec3 LineRenderer::GetPosition(int32_t index) const {
    return index >= 0 && index < positionCount() ? positions_[static_cast<size_t>(index)] : glm::vec3(0.0f);
}

std::vector<glm::vec3> LineRenderer::WorldPositions() const {
    if (useWorldSpace) return positions_;
    std::vector<glm::vec3> out;
    out.reserve(positions_.size());
    for (const auto& p : positions_) out.push_back(transform()->TransformPoint(p));
    return out;
}

Bounds LineRenderer::bounds() const {
    auto pts = WorldPositions();
    if (pts.empty()) return Bounds(transform()->position(), glm::vec3(0.0f));
    // The box starts at the first point rather than at the origin, which the line may never touch.
    Bounds b(pts[0], glm::vec3(0.0f));
    for (const auto& p : pts) b.Encapsulate(p);
    // The absolute values let a negative width count by its size: widths -0.5 and 0.2 with
    // multiplier 2 pass 1.0.
    b.Expand(std::max(std::fabs(startWidth), std::fabs(endWidth)) * widthMultiplier);
    return b;
}

}  // namespace Render
