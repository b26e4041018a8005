#include "platform/render/Graphics.h"

#include "platform/render/RenderRecord.h"

namespace Render {

void Graphics::DrawMeshInstanced(std::shared_ptr<Mesh> mesh, int32_t submesh, std::shared_ptr<Material> material,
                                 std::vector<glm::mat4> matrices, const MaterialPropertyBlock& block) {
    RenderRecord::InstancedDraw d;
    d.mesh = std::move(mesh);
    d.submesh = submesh;
    d.material = std::move(material);
    d.matrices = std::move(matrices);
    d.block = block;
    RenderRecord::Current().instancedDraws.push_back(std::move(d));
}

void Graphics::Blit(std::string source, std::string destination, std::shared_ptr<Material> material, int32_t pass) {
    RenderRecord::Current().blits.push_back({std::move(source), std::move(destination), std::move(material), pass});
}

}  // namespace Render
