/*
 * Collects the zones that register themselves and reports a screen point as free when none of them
 * contains it. The current world's statics hold the manager, which is how zones find it from their
 * own Start and OnDestroy.
 */
#include "ui/touchzones/UITouchManager.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "ui/touchzones/UIRectZone.h"

namespace Quillory::UI {

UITouchManager* UITouchManager::Instance() {
    return Engine::World::Current().Statics<UITouchManager>().instance.Get();
}

void UITouchManager::Awake() { Engine::World::Current().Statics<UITouchManager>().instance = this; }

void UITouchManager::OnDestroy() {
    auto& s = Engine::World::Current().Statics<UITouchManager>();
    // A newer manager may have taken the slot in its Awake; only the one still in it clears it.
    if (s.instance == this) s.instance = nullptr;
}

bool UITouchManager::IsTouchFree(float screenX, float screenY) const {
    for (const auto& z : zones_) {
        if (const UIRectZone* zone = z.Get(); zone && zone->Contains(screenX, screenY)) return false;
    }
    return true;
}

void UITouchManager::Register(UIRectZone* zone) {
    if (zone) zones_.emplace_back(zone);
}

void UITouchManager::Unregister(UIRectZone* zone) {
    // Entries whose zone is already gone are swept out too, along with duplicates of this zone.
    std::erase_if(zones_, [zone](const Engine::Ref<UIRectZone>& z) { return !z || z.Get() == zone; });
}

void UITouchManager::Register(Engine::ComponentRegistry& registry) {
    registry.Register<UITouchManager>("UITouchManager")
        .Reference("uiCamera", &UITouchManager::uiCamera);
}

}  // namespace Quillory::UI
