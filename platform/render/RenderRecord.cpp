#include "platform/render/RenderRecord.h"

#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Render {

namespace {
struct LineState {
    Render::Color color;
    std::optional<glm::vec3> pending;
    bool open = false;
};
}  // namespace

RenderRecord& RenderRecord::Current() { return Engine::World::Current().Get<RenderRecord>(); }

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

void GL::Begin() {
    auto& s = Engine::World::Current().Get<LineState>();
    s.open = true;
    s.pending.reset();
}

void GL::Color(const Render::Color& c) { Engine::World::Current().Get<LineState>().color = c; }

void GL::Vertex(glm::vec3 v) {
    auto& s = Engine::World::Current().Get<LineState>();
    if (!s.open) return;
    if (!s.pending) {
        s.pending = v;
        return;
    }
    RenderRecord::Current().lines.push_back({*s.pending, v, s.color});
    s.pending.reset();
}

void GL::End() {
    auto& s = Engine::World::Current().Get<LineState>();
    s.open = false;
    s.pending.reset();
}

void StaticBatchingUtility::Combine(const std::vector<Engine::GameObject*>& objects, Engine::GameObject* root) {
    RenderRecord::StaticBatch batch;
    for (auto* go : objects) batch.members.emplace_back(go);
    batch.root = root;
    RenderRecord::Current().staticBatches.push_back(std::move(batch));
}

void CollectGarbageAndUnloadAssets() {
    auto& r = RenderRecord::Current();
    ++r.garbageCollections;
    ++r.unusedAssetUnloads;
}

}  // namespace Render
