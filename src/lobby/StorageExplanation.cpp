/*
 * Shows the explanation and runs a stored callback once the player continues. The caller finds the
 * window through Instance, sets the callback and makes the content visible; HandleContinue then
 * hides it and calls back.
 */
#include "lobby/StorageExplanation.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Quillory::Lobby {

StorageExplanation* StorageExplanation::Instance() {
    // Returns null when there is no current world, instead of requiring one.
    auto* w = Engine::World::CurrentOrNull();
    return w ? w->Statics<StorageExplanation>().instance.Get() : nullptr;
}

void StorageExplanation::Awake() {
    auto& slot = world()->Statics<StorageExplanation>().instance;
    if (!slot) slot = this;
}

void StorageExplanation::OnDestroy() {
    auto& slot = world()->Statics<StorageExplanation>().instance;
    if (slot.Get() == this) slot.Reset();
}

void StorageExplanation::SetVisibiliity(bool visible) {
    if (window) window->SetActive(visible);
}

bool StorageExplanation::IsVisible() const { return window && window->activeSelf(); }

void StorageExplanation::HandleContinue() {
    SetVisibiliity(false);
    // The callback is taken out and the member cleared before the call, so it runs once and may
    // itself set a new callback without that being wiped.
    auto cb = std::move(continueCallback_);
    continueCallback_ = nullptr;
    if (cb) cb();
}

void StorageExplanation::Register(Engine::ComponentRegistry& registry) {
    registry.Register<StorageExplanation>("StorageExplanation")
        .Reference("window", &StorageExplanation::window);
}

}  // namespace Quillory::Lobby
