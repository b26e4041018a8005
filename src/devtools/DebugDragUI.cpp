/*
 * Moves a target transform by drag deltas and then pushes it back inside a panel. Start looks up
 * the sprite, window and root when they are unset, and both it and each drag step end in
 * ClampToScreen, which works out the allowed rectangle afresh from the panel's current corners.
 * The box size depends on the window's IsExpanded, so a change of that flag takes effect at the
 * next clamp, not at once.
 */
#include "devtools/DebugDragUI.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "devtools/DebugWindow.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace Quillory {

void DebugDragUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<DebugDragUI>("DebugDragUI")
        .Reference("_uiRoot", &DebugDragUI::_uiRoot)
        .Reference("_uiPanel", &DebugDragUI::_uiPanel)
        .Reference("_target", &DebugDragUI::_target)
        .Reference("_sprite", &DebugDragUI::_sprite);
}

// World units become root units by kRootHeight / 2 = 384, and half the box is taken off each side.
// With corners (-1, -1) and (1, 1), the root at 0 and a 100 x 50 box, x runs from -334 to 334 and
// y from -359 to 359.
DebugDragUI::Rect DebugDragUI::RectFor(glm::vec3 c0, glm::vec3 c2, glm::vec3 r, float w, float h) {
    const float k = kRootHeight * 0.5f;
    return {{k * (c0.x - r.x) + w / 2, k * (c0.y - r.y) + h / 2}, {k * (c2.x - r.x) - w / 2, k * (c2.y - r.y) - h / 2}};
}

glm::vec3 DebugDragUI::Clamp(glm::vec3 p, const Rect& rect) {
    // A box larger than the panel keeps to the lower bound rather than failing the clamp.
    p.x = std::max(rect.min.x, std::min(p.x, rect.max.x));
    p.y = std::max(rect.min.y, std::min(p.y, rect.max.y));
    p.z = 0.0f;
    return p;
}

std::string DebugDragUI::FormatPosition(glm::vec3 p) {
    std::ostringstream out;
    out << p.x << '&' << p.y << '&' << p.z;
    return out.str();
}

glm::vec3 DebugDragUI::ParsePosition(const std::string& text) {
    float x = 0, y = 0, z = 0;
    char end = 0;
    // The extra %c catches trailing text: "1&2&3" reads 3 items, while "1&2&3x" reads 4 and gives
    // zero.
    if (std::sscanf(text.c_str(), "%f&%f&%f%c", &x, &y, &z, &end) != 3) return glm::vec3(0.0f);
    return {x, y, z};
}

void DebugDragUI::Start() {
    if (!_sprite) _sprite = gameObject()->GetComponent<Gui::Sprite>();
    if (!window && _uiPanel) window = _uiPanel->gameObject()->GetComponent<DebugWindow>();
    if (auto* w = window.Get()) w->DragHandle = this;
    // Must precede ClampToScreen, which does nothing without a root.
    if (!_uiRoot && _uiPanel) _uiRoot = _uiPanel->transform()->parent();
    ClampToScreen();
}

void DebugDragUI::ClampToScreen() {
    auto* target = _target.Get();
    auto* panel = _uiPanel.Get();
    auto* root = _uiRoot.Get();
    if (!target || !panel || !root) return;
    const auto corners = panel->worldCorners();
    const auto* w = window.Get();
    const Gui::Widget* box = w && w->IsExpanded ? w->widget.Get() : _sprite.Get();
    // Without a box the size is 0, so only the target's own point is kept inside.
    const float bw = box ? static_cast<float>(box->width()) : 0.0f;
    const float bh = box ? static_cast<float>(box->height()) : 0.0f;
    target->SetLocalPosition(Clamp(target->localPosition(), RectFor(corners[0], corners[2], root->position(), bw, bh)));
}

void DebugDragUI::OnDragDropMove(const glm::vec2& delta) {
    if (auto* target = _target.Get()) target->SetLocalPosition(target->localPosition() + glm::vec3(delta, 0.0f));
    ClampToScreen();
}

void DebugDragUI::OnApplicationFocus(bool focused) { focused_ = focused; }

void DebugDragUI::Update() {
    // A drag that lost the application's focus ends where the finger is.
    if (!focused_ && isDragging()) StopDragging();
}

}  // namespace Quillory
