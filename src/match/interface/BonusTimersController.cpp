/*
 * Takes timer views from a pool and, late in each frame, moves them to the interface position that
 * matches their world point. The caller of CreateVisual sets the point, progress and colour on the
 * view; this class only reads the point. Projection relies on two functions held in the pointer
 * statics, and no view moves until both are set.
 */
#include "match/interface/BonusTimersController.h"

#include "match/interface/UIPointerBase.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"

namespace Quillory::Match {

BonusTimersController* BonusTimersController::Instance() {
    return Engine::World::Current().Statics<BonusTimersController>().instance.Get();
}

void BonusTimersController::Awake() {
    world()->Statics<BonusTimersController>().instance = this;
}

void BonusTimersController::OnDestroy() {
    if (!world()) return;
    auto& s = world()->Statics<BonusTimersController>();
    // Another controller may have taken the place since, and its entry must survive.
    if (s.instance.Get() == this) s.instance.Reset();
}

BonusTimerView* BonusTimersController::CreateVisual() {
    BonusTimerView* view = bonusVisualTimer.Get<BonusTimerView>(transform());
    if (!view) {
        Engine::Debug::LogError("[BonusTimersController] no bonus timer in '" + bonusVisualTimer.recordName + "'", this);
        return nullptr;
    }
    // A pooled view can come back with the scale and active state of its last use, so both are set
    // again.
    view->transform()->SetLocalScale(glm::vec3(1.0f));
    view->gameObject()->SetActive(true);
    views_.emplace_back(view);
    return view;
}

// The interface and match cameras are the pointers' own.
void BonusTimersController::LateUpdate() {
    const auto& s = world()->Statics<UIPointerBase>();
    Render::Camera* camera = s.matchCamera ? s.matchCamera() : nullptr;
    if (!camera || !s.uiScreenToWorld) return;
    for (const auto& ref : views_) {
        BonusTimerView* view = ref.Get();
        if (!view) continue;
        // The offset is added in world space before projection, so its size on screen changes with
        // the camera.
        const glm::vec3 screen = camera->WorldToScreenPoint(view->worldPosition + glm::vec3(0.0f, offset, 0.0f));
        // Only x and y of the projection are passed on; if no interface point results, the view
        // keeps its last place.
        if (const auto at = s.uiScreenToWorld(glm::vec3(screen.x, screen.y, 0.0f))) view->transform()->SetPosition(*at);
    }
}

void BonusTimersController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<BonusTimersController>("BonusTimersController")
        .Field("bonusVisualTimer", &BonusTimersController::bonusVisualTimer)
        .Field("offset", &BonusTimersController::offset);
}

}  // namespace Quillory::Match
