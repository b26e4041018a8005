/*
 * Checks whether a button's colliders are all enabled, using a list gathered on the first call;
 * colliders added afterwards are not seen.
 */
#include "ui/effects/ButtonHotKey.h"

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"

namespace Quillory::UI {

bool ButtonHotKey::AllCollidersEnabled() {
    if (!colliders_) {
        colliders_.emplace();
        for (auto* c : gameObject()->GetComponents<Engine::Collider>()) colliders_->emplace_back(c);
    }
    // A button without colliders cannot be touched, so it counts as not enabled.
    if (colliders_->empty()) return false;
    for (const auto& c : *colliders_) {
        if (c && !c->enabled()) return false;
    }
    return true;
}

void ButtonHotKey::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ButtonHotKey>("ButtonHotKey")
        .Field("keys", &ButtonHotKey::keys);
}

}  // namespace Quillory::UI
