/*
 * Slides each vertex along one shared direction until its height is zero, then refreshes the
 * bounds.
 */
#include "visuals/rendering/MeshProjection.h"

#include <cmath>

namespace Fieldhaven::Brackwise::TechArt {

void MeshProjection::PointFloorProjection(Render::Mesh& mesh, glm::vec3 direction) {
    const float len = glm::length(direction);
    // A zero direction stays zero, so along is 0 and every vertex ends at the origin.
    const glm::vec3 d = len > 0 ? direction / len : glm::vec3(0);
    for (auto& v : mesh.vertices) {
        const float along = d.y;  // dot(up, d)
        // With v.y = 2 and d = (0, -1, 0), t is 2 and the vertex lands at height 0.
        const float t = std::abs(along) < 1e-6f ? 0.0f : -v.y / along;
        v = t > 0 ? v + t * d : glm::vec3(0);
    }
    mesh.RecalculateBounds();
}

}  // namespace Fieldhaven::Brackwise::TechArt
