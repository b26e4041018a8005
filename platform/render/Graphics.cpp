/*
 * Turns drawing calls into entries of the current world's RenderRecord; the arguments are moved
 * in, apart from the property block, which is copied so that the caller can go on reusing it.
 */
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
    auto& draws = RenderRecord::Current().instancedDraws;
    draws.push_back(std::move(d));
    // Trims only when the list reaches 2048 entries, dropping the oldest 1024.
    RenderRecord::KeepLatest(draws);
}

void Graphics::Blit(std::string source, std::string destination, std::shared_ptr<Material> material, int32_t pass) {
    auto& blits = RenderRecord::Current().blits;
    blits.push_back({std::move(source), std::move(destination), std::move(material), pass});
    RenderRecord::KeepLatest(blits);
}

}  // namespace Render
