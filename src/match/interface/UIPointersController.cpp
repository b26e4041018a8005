/*
 * Hands out pooled pointers bound to teammates and moves them once a frame, with one controller
 * per world published in Awake and withdrawn on destruction.
 */
#include "match/interface/UIPointersController.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Quillory::Match {

UIPointersController* UIPointersController::Instance() {
    return Engine::World::Current().Statics<UIPointersController>().instance.Get();
}

void UIPointersController::Awake() {
    world()->Statics<UIPointersController>().instance = this;
}

void UIPointersController::OnDestroy() {
    if (!world()) return;
    auto& s = world()->Statics<UIPointersController>();
    // Clears the slot only if it still names this object, so a newer controller that took it over
    // in its own Awake stays published.
    if (s.instance.Get() == this) s.instance.Reset();
}

UIPointerTeammate* UIPointersController::AddTeammatePointer(PlayerBaseEntity* entity) {
    if (!entity) return nullptr;
    UIPointerTeammate* pointer = teammateIndicatorPoolItem.Get<UIPointerTeammate>(transform());
    if (!pointer) {
        Engine::Debug::LogError("[UIPointersController] no teammate pointer in '" + teammateIndicatorPoolItem.recordName + "'", this);
        return nullptr;
    }
    // Binding comes before activation, so the pointer already has its entity when its object is
    // switched on.
    pointer->Bind(entity);
    pointer->gameObject()->SetActive(true);
    pointers_.emplace_back(pointer);
    return pointer;
}

void UIPointersController::LateUpdate() {
    // Each reference is resolved anew every frame, so a pointer that has gone is skipped.
    for (const auto& ref : pointers_)
        if (UIPointerTeammate* p = ref.Get()) p->UpdatePosition();
}

void UIPointersController::Register(Engine::ComponentRegistry& registry) {
    registry.Register<UIPointersController>("UIPointersController")
        .Field("teammateIndicatorPoolItem", &UIPointersController::teammateIndicatorPoolItem);
}

}  // namespace Quillory::Match
