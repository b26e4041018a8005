#pragma once
#include <cstdint>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/MaterialPropertyBlock.h"

namespace Render {

class Material;
class Mesh;

// The null renderer's drawing calls, kept in the world's RenderRecord.
class Graphics {
public:
    // The most instances one instanced draw takes.
    static constexpr int32_t kMaxInstancesPerDraw = 1023;
    static void DrawMeshInstanced(std::shared_ptr<Mesh> mesh, int32_t submesh, std::shared_ptr<Material> material,
                                  std::vector<glm::mat4> matrices, const MaterialPropertyBlock& block);
    static void Blit(std::string source, std::string destination, std::shared_ptr<Material> material = nullptr, int32_t pass = -1);
};

}  // namespace Render
