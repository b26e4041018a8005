/*
 * Creates a debug window on the first toggle and flips its active flag on later ones, with clicks
 * arriving by method name through InvokeClick.
 */
#include "devtools/DebugWindowButton.h"

#include "devtools/DebugWindow.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"

namespace Quillory {

void DebugWindowButton::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DebugWindowButton>("DebugWindowButton").Field("windowTemplate", &DebugWindowButton::windowTemplate);
}

void DebugWindowButton::Toggle() {
    if (auto* w = window_.Get()) {
        w->gameObject()->SetActive(!w->gameObject()->activeSelf());
        return;
    }
    auto t = DebugWindow::LoadPrefab(windowTemplate);
    if (!t) return;
    Engine::GameObject* go = Engine::Resources::Current().Instantiate(*t, transform()->parent());
    window_ = go ? go->GetComponent<DebugWindow>() : nullptr;
    if (!window_) {
        Engine::Debug::LogError("[DebugWindowButton] the template has no DebugWindow: " + windowTemplate, this);
        // window_ is still null here, so without this each further click would leave another stray
        // object behind.
        if (go) world()->Destroy(go);
    }
}

bool DebugWindowButton::InvokeClick(std::string_view method) {
    // Only the exact name "Toggle" is handled; false tells the caller that nothing ran.
    if (method != "Toggle") return false;
    Toggle();
    return true;
}

}  // namespace Quillory
