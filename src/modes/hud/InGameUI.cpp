/*
 * Publishes the root of the in-match interface as one instance per world: Awake stores it,
 * OnDestroy clears it, and Instance gives null when there is no current world.
 */
#include "modes/hud/InGameUI.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"

namespace Quillory::Hud {

InGameUI* InGameUI::Instance() {
    auto* w = Engine::World::CurrentOrNull();
    return w ? w->Statics<InGameUI>().instance.Get() : nullptr;
}

void InGameUI::Awake() {
    world()->Statics<InGameUI>().instance = this;
}

void InGameUI::OnDestroy() {
    auto& s = world()->Statics<InGameUI>();
    // A later object may have taken the slot; it must stay.
    if (s.instance == this) s.instance = nullptr;
}

void InGameUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<InGameUI>("InGameUI")
        .Reference("uiCamera", &InGameUI::uiCamera)
        .Reference("parentForGameModeUI", &InGameUI::parentForGameModeUI);
}

}  // namespace Quillory::Hud
