/*
 * Collects the materials of one character and writes to them the render queue handed over by the
 * sort manager. Enabling the component adds it to the manager and disabling removes it. Materials
 * are gathered once, a delay after Start, and until then UpdateRenderQueues does nothing. Each
 * later call also stores the squared camera distance, which the manager sorts by on its next pass.
 */
#include "visuals/CharacterViewSortController.h"

#include "combat/CombatFields.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/UpdateIdle.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "visuals/CharacterViewSortManager.h"

namespace Quillory {

void CharacterViewSortController::Register(Engine::ComponentRegistry& registry) {
    CombatConstructionSystem::Fields<CharacterViewSortController>(registry, "CharacterViewSortController")
        .Refs("skinnedMeshRenderers", &CharacterViewSortController::skinnedMeshRenderers)
        .Refs("meshRenderers", &CharacterViewSortController::meshRenderers);
}

void CharacterViewSortController::Start() {
    collectAt_ = Engine::Time::time() + kCollectDelay;
}

// Its Update only waits for the one collection Start asks for: out of the Update pass after it.
void CharacterViewSortController::Update() {
    if (collectAt_ >= 0 && Engine::Time::time() >= collectAt_) {
        // A negative time means nothing is pending; clearing it here makes the collection run once
        // per Start.
        collectAt_ = -1;
        CollectMaterials();
    }
    if (collectAt_ < 0) Engine::SetUpdateIdle(*this, true);
}

void CharacterViewSortController::CollectMaterials() {
    materials_.clear();
    // Skinned renderers contribute their shared materials whatever the shader, so the queue is
    // written to the shared object itself.
    for (const auto& r : skinnedMeshRenderers)
        if (Render::SkinnedMeshRenderer* s = r.Get())
            for (const auto& m : s->sharedMaterials())
                if (m) materials_.push_back(m);
    for (const auto& r : meshRenderers) {
        Render::MeshRenderer* mr = r.Get();
        if (!mr) continue;
        const auto shared = mr->sharedMaterials();
        const auto own = mr->materials();
        // The shader name is tested on the shared material, but the renderer's own material at the
        // same index is the one kept. The double bound covers lists of different length.
        for (size_t i = 0; i < shared.size() && i < own.size(); ++i)
            if (shared[i] && shared[i]->shaderName() == kOutlineShader && own[i]) materials_.push_back(own[i]);
    }
    hasMaterials_ = !materials_.empty();
    // Runs parallel to materials_, index by index, and starts from the current queues so the first
    // update skips those that already match.
    lastQueues_.clear();
    for (const auto& m : materials_) lastQueues_.push_back(m->renderQueue);
}

void CharacterViewSortController::UpdateRenderQueues(int32_t queue, glm::vec3 cameraPosition) {
    // Leaves the distance untouched too, so a controller without materials keeps 0 and sorts to
    // the front.
    if (!hasMaterials_) return;
    const glm::vec3 d = transform()->position() - cameraPosition;
    distanceSqr_ = glm::dot(d, d);
    for (size_t i = 0; i < materials_.size(); ++i) {
        if (lastQueues_[i] == queue) continue;  // written only when it changes
        lastQueues_[i] = queue;
        materials_[i]->renderQueue = queue;
    }
}

void CharacterViewSortController::OnEnable() {
    if (CharacterViewSortManager* m = CharacterViewSortManager::Instance()) m->Add(this);
}

void CharacterViewSortController::OnDisable() {
    if (CharacterViewSortManager* m = CharacterViewSortManager::Instance()) m->RemoveController(this);
}

}  // namespace Quillory
