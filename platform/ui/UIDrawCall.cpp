#include "platform/ui/UIDrawCall.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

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

void UIDrawCall::ClearBuffers() {
    verts.clear();
    norms.clear();
    tans.clear();
    uvs.clear();
    uv2.clear();
    cols.clear();
}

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
    if (cache.size() > kIndexCacheSize) cache.pop_front();
    cache.push_back(built);
    return built;
}

void UIDrawCall::UpdateGeometry(int32_t count, bool /*computeBounds*/) {
    widgetCount = count;
    const size_t n = verts.size();
    if (n == 0 || n % 4 != 0 || uvs.size() != n || cols.size() != n) {
        meshVertexCount_ = 0;
        triangles_ = 0;
        indices_.reset();
        Engine::Debug::LogError("UIWidgets must fill the buffer with 4 vertices per quad. Found " + std::to_string(n));
        ClearBuffers();
        return;
    }
    if (n < static_cast<size_t>(kMaxVertices)) {
        const size_t indexCount = n / 2 * 3;
        if (!indices_ || indices_->size() != indexCount || isNew_ || meshVertexCount_ != static_cast<int32_t>(n)) {
            indices_ = QuadIndices(indexCount);
        }
        meshVertexCount_ = static_cast<int32_t>(n);
        triangles_ = static_cast<int32_t>(n / 2);
    } else {
        triangles_ = 0;
        meshVertexCount_ = 0;
        indices_.reset();
        Engine::Debug::LogError("Too many vertices on one panel: " + std::to_string(n));
    }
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
        if (i % 5 == 0 && i < kSpareCount) co_await Engine::NextFrame{};
    }
}

}  // namespace Gui
