/*
 * Finds interface objects by name and taps them through the current camera and input, refusing the
 * tap when another object would receive it.
 */
#include "support/Finger.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Input.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/Widget.h"

namespace Testing {

// A child's whole subtree is searched before its next sibling; the root's own name is not
// compared.
Engine::Transform* Finger::FindByName(Engine::Transform* root, const std::string& name) {
    for (Engine::Transform* child : root->children()) {
        if (child->gameObject()->name() == name) return child;
        if (Engine::Transform* t = FindByName(child, name)) return t;
    }
    return nullptr;
}

bool Finger::Tap(Engine::GameObject* go) {
    auto* camera = Gui::UICamera::Current();
    const auto* widget = go ? go->GetComponent<Gui::Widget>() : nullptr;
    if (!camera || !widget) return false;
    glm::vec3 centre(0.0f);
    // Four corners weighted by a quarter each give the centre.
    for (const auto& corner : widget->worldCorners()) centre += corner * 0.25f;
    const glm::vec2 screen = camera->WorldToScreen(centre);
    if (camera->Raycast(screen) != go) return false;
    Gui::Input::Current().BeginTouch(0, screen);
    Gui::Input::Current().EndTouch(0);
    return true;
}

}  // namespace Testing
