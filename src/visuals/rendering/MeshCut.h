#pragma once
#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Plane.h"
#include "visuals/rendering/MeshMaker.h"

namespace Engine {
class GameObject;
}

namespace Fieldhaven::Brackwise::TechArt {

// Cuts an object's mesh with a plane: the part behind the normal stays in the object ("left side"),
// the part it points into goes to a new sibling ("right side"); caps close the cut when asked.
// The working buffers belong to the world and are reused, so one cut must end before the next.
class MeshCut {
public:
    struct Statics {
        Render::Plane cutPlane;
        MeshMaker leftMaker;
        MeshMaker rightMaker;
        MeshMaker::Triangle triangleBuffer;
        std::vector<glm::vec3> capPoints;
        std::array<bool, 3> sideFlags{};
        int32_t capSubmeshIndex = 1;
        MeshMaker::Triangle leftBuffer;
        MeshMaker::Triangle rightBuffer;
        MeshMaker::Triangle cutBuffer;
        std::vector<int32_t> usedSegments;
        std::vector<int32_t> capPolygon;
    };

    // Null entries when the victim lacks a mesh filter with a mesh or a mesh renderer.
    static std::array<Engine::GameObject*, 2> Cut(Engine::GameObject* victim, glm::vec3 anchorPoint, glm::vec3 normalDirection,
                                                   bool cap, const std::shared_ptr<Render::Material>& capMaterial);
    // Squared distance below the single-precision 1e-10.
    static bool SamePoint(glm::vec3 a, glm::vec3 b);
};

}  // namespace Fieldhaven::Brackwise::TechArt
