/*
 * Keeps the mesh state of a panel's batches and recycles the objects that hold it. Take hands out
 * a draw call, reusing a spare where it can; once its vertex buffers are filled, UpdateGeometry
 * checks them, works out bounds and quad indices, and empties them for the next fill.
 * PrewarmSpares stocks the inactive list over several frames. Both lists, the index cache and the
 * colour space live in the current world's Statics and are shared by its draw calls.
 */
#include "platform/ui/UIDrawCall.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/ui/Panel.h"

namespace Gui {

std::vector<Engine::Ref<UIDrawCall>>& UIDrawCall::InactiveList() {
    return Engine::World::Current().Statics<UIDrawCall>().inactiveList;
}

UIDrawCall::UIDrawCall() {
    verts.reserve(kInitialVertexCapacity);
    norms.reserve(kInitialVertexCapacity);
    tans.reserve(kInitialVertexCapacity);
    uvs.reserve(kInitialVertexCapacity);
    uv2.reserve(kInitialVertexCapacity);
    cols.reserve(kInitialVertexCapacity);
}

// Clearing keeps the vectors' capacity, so the next fill reuses their memory.
void UIDrawCall::ClearBuffers() {
    verts.clear();
    norms.clear();
    tans.clear();
    uvs.clear();
    uv2.clear();
    cols.clear();
}

// Each quad of four vertices takes six indices: a count of 12 gives 0, 1, 2, 2, 3, 0, then 4, 5,
// 6, 6, 7, 4.
UIDrawCall::IndexBuffer UIDrawCall::QuadIndices(size_t indexCount) {
    auto& cache = Engine::World::Current().Statics<UIDrawCall>().indexCache;
    for (const auto& b : cache) {
        if (b->size() == indexCount) return b;
    }
    auto built = std::make_shared<std::vector<int32_t>>();
    built->reserve(indexCount);
    for (int32_t v = 0; built->size() < indexCount; v += 4) {
        for (int32_t k : {v, v + 1, v + 2, v + 2, v + 3, v}) built->push_back(k);
    }
    // Dropping a buffer releases only the cache's share; draw calls that hold it keep it alive.
    if (cache.size() > kIndexCacheSize) cache.pop_front();
    cache.push_back(built);
    return built;
}

// Has an effect on uploads only until the first valid one, which fixes colorSpace for the world.
void UIDrawCall::SetProjectColorSpace(ColorSpace space) {
    Engine::World::Current().Statics<UIDrawCall>().projectColorSpace = space;
}

// The sRGB transfer curve; alpha goes through it too, as the draw call always did.
Color UIDrawCall::GammaToLinear(const Color& c) {
    // 0 and 1 map to themselves, while 0.5 becomes about 0.214.
    const auto linear = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return {linear(c.r), linear(c.g), linear(c.b), linear(c.a)};
}

// alwaysOnScreen spares the work only when every buffer, including uv2, normals and tangents, has
// n entries; otherwise the bounds are computed afresh.
bool UIDrawCall::BoundsNeedRecompute(size_t n) const {
    if (uvs.size() != n || cols.size() != n || uv2.size() != n || norms.size() != n || tans.size() != n) {
        return true;
    }
    const Panel* owner = manager.Get();
    if (owner && owner->renderQueue != RenderQueue::Automatic && meshVertexCount_ != static_cast<int32_t>(n)) {
        return true;
    }
    return !alwaysOnScreen;
}

void UIDrawCall::UpdateGeometry(int32_t count, bool computeBounds) {
    widgetCount = count;
    const size_t n = verts.size();
    // An empty fill counts as an error too. isNew_ is left alone here, so onCreateDrawCall still
    // waits for a later upload.
    if (n == 0 || n % 4 != 0 || uvs.size() != n || cols.size() != n) {
        meshVertexCount_ = 0;
        triangles_ = 0;
        indices_.reset();
        bounds_ = {};
        Engine::Debug::LogError("UIWidgets must fill the buffer with 4 vertices per quad. Found " + std::to_string(n));
        ClearBuffers();
        return;
    }
    auto& statics = Engine::World::Current().Statics<UIDrawCall>();
    if (!statics.colorSpace) statics.colorSpace = statics.projectColorSpace;
    if (*statics.colorSpace == ColorSpace::Linear) {
        for (auto& c : cols) c = GammaToLinear(c);
    }
    // The limit itself is refused, so with whole quads the largest mesh has 64996 vertices.
    if (n < static_cast<size_t>(kMaxVertices)) {
        // Two quads, 8 vertices, need 12 indices and make 4 triangles.
        const size_t indexCount = n / 2 * 3;
        if (computeBounds || BoundsNeedRecompute(n)) {
            MeshBounds box{verts.front(), verts.front()};
            for (const auto& v : verts) {
                box.min = glm::min(box.min, v);
                box.max = glm::max(box.max, v);
            }
            bounds_ = box;
        }
        if (!indices_ || indices_->size() != indexCount || isNew_ || meshVertexCount_ != static_cast<int32_t>(n)) {
            indices_ = QuadIndices(indexCount);
        }
        meshVertexCount_ = static_cast<int32_t>(n);
        triangles_ = static_cast<int32_t>(n / 2);
    } else {
        triangles_ = 0;
        meshVertexCount_ = 0;
        indices_.reset();
        bounds_ = {};
        Engine::Debug::LogError("Too many vertices on one panel: " + std::to_string(n));
    }
    // Runs before the buffers are emptied, so the callback can still read them.
    if (isNew_) {
        isNew_ = false;
        if (onCreateDrawCall) onCreateDrawCall(this);
    }
    ClearBuffers();
}

std::vector<Engine::Ref<UIDrawCall>>& UIDrawCall::ActiveList() {
    return Engine::World::Current().Statics<UIDrawCall>().activeList;
}

UIDrawCall* UIDrawCall::Take(const std::string& name) {
    auto& inactive = InactiveList();
    while (!inactive.empty()) {
        UIDrawCall* dc = inactive.back().Get();
        inactive.pop_back();
        if (!dc) continue;
        // A reused draw call keeps its old fields; nothing is reset here, and MarkNew is needed
        // for onCreateDrawCall to fire again.
        ActiveList().emplace_back(dc);
        if (!name.empty()) dc->gameObject()->SetName(name);
        dc->gameObject()->SetActive(true);
        return dc;
    }
    auto* go = Engine::GameObject::Create(name.empty() ? "_UIDrawCall" : name);
    Engine::World::Current().DontDestroyOnLoad(go);
    auto* dc = go->AddComponent<UIDrawCall>();
    ActiveList().emplace_back(dc);
    return dc;
}

Engine::Routine UIDrawCall::PrewarmSpares() {
    for (int i = 1; i <= kSpareCount; ++i) {
        auto* go = Engine::GameObject::Create("_UIDrawCall [spare]");
        Engine::World::Current().DontDestroyOnLoad(go);
        InactiveList().emplace_back(go->AddComponent<UIDrawCall>());
        // Pauses after 5, 10 and 15, but not after the last spare.
        if (i % 5 == 0 && i < kSpareCount) co_await Engine::NextFrame{};
    }
}

}  // namespace Gui
