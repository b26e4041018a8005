/*
 * Measures a box around the object's child meshes in Awake, then, in a routine begun by Start,
 * ranks its centre against those of the other sort controllers and shifts its materials' render
 * queues by that rank. The ranking happens once and does not follow a camera that moves later.
 */
#include "match/world/grass/GrassSortController.h"

#include <algorithm>
#include <vector>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Quillory::Match {

void GrassSortController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<GrassSortController>("GrassSortController");
}

void GrassSortController::Awake() {
    // The limits start inverted so that the first mesh replaces both.
    glm::vec3 lo(100000.0f), hi(-100000.0f);
    for (auto* r : gameObject()->GetComponentsInChildren<Render::MeshRenderer>(true)) {
        const Render::Bounds b = r->bounds();
        lo = glm::min(lo, b.min());
        hi = glm::max(hi, b.max());
    }
    bounds = Render::Bounds::FromMinMax(lo, hi);
}

void GrassSortController::Start() {
    StartCoroutine(Sort());
}

Engine::Routine GrassSortController::Sort() {
    // The centres read below come from other controllers' Awake, so the wait has to precede them.
    co_await Engine::WaitForSeconds(kStartDelay);
    // A camera given through SetCamera before this point is kept.
    if (!camera_) {
        if (Render::Camera* main = Render::Camera::main()) camera_ = main;
        if (auto* any = world()->FindObjectOfType<Render::Camera>()) camera_ = any;
    }
    if (!camera_) co_await Engine::NextFrame{};
    Render::Camera* cam = camera_.Get();
    // With no camera found, distances are measured from the world origin.
    const glm::vec3 eye = cam ? cam->transform()->position() : glm::vec3(0.0f);
    std::vector<glm::vec3> centres;
    for (Engine::GameObject* root : world()->RootObjects()) {
        for (auto* s : root->GetComponentsInChildren<GrassSortController>(true)) centres.push_back(s->bounds.center);
    }
    std::stable_sort(centres.begin(), centres.end(),
                     [eye](glm::vec3 a, glm::vec3 b) { return glm::distance(a, eye) > glm::distance(b, eye); });
    // Equal centres share the rank of the first.
    rank_ = static_cast<int32_t>(std::find(centres.begin(), centres.end(), bounds.center) - centres.begin());
    for (auto* r : gameObject()->GetComponentsInChildren<Render::MeshRenderer>(true)) {
        // Centres 30, 20 and 10 units away get ranks 0, 1 and 2 and add 0, 4 and 8. Adding keeps
        // the order among one object's own materials, but a second run would shift them again.
        if (auto m = r->material()) m->renderQueue += kQueuesPerRank * rank_;
    }
}

}  // namespace Quillory::Match
