#pragma once
#include <glm/glm.hpp>

#include "platform/render/Mesh.h"

namespace Fieldhaven::Brackwise::TechArt {

// Flattens a mesh onto the ground plane along a direction.
class MeshProjection {
public:
    // A vertex whose ray misses the plane in front of it goes to the origin.
    static void PointFloorProjection(Render::Mesh& mesh, glm::vec3 direction);
};

}  // namespace Fieldhaven::Brackwise::TechArt
