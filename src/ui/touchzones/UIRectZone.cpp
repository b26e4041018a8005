/*
 * Keeps a widget's bounds as a rectangle in interface world space and tells whether a screen point
 * falls inside it. Start measures the rectangle, listens for size changes and joins the touch
 * manager's list; OnDestroy undoes the last two.
 */
#include "ui/touchzones/UIRectZone.h"

#include "platform/engine/ComponentRegistry.h"
#include "ui/touchzones/UITouchManager.h"

namespace Quillory::UI {

void UIRectZone::Start() {
    UpdateArea();
    if (auto* w = targetWidget.Get()) {
        // Kept apart from targetWidget so that the token goes back to the widget that issued it,
        // even if targetWidget is reassigned later.
        listened_ = w;
        dimensionsToken_ = w->AddDimensionsChangedHandler([this] { UpdateArea(); });
    }
    if (auto* manager = UITouchManager::Instance()) manager->Register(this);
}

void UIRectZone::OnDestroy() {
    if (auto* manager = UITouchManager::Instance()) manager->Unregister(this);
    if (auto* w = listened_.Get()) w->RemoveDimensionsChangedHandler(dimensionsToken_);
    listened_.Reset();
}

void UIRectZone::UpdateArea() {
    const Gui::Widget* w = targetWidget.Get();
    if (!w) return;
    const auto c = w->worldCorners();  // bottom-left, top-left, top-right, bottom-right
    // Corners (10, 20) bottom-left and (110, 70) top-right give {10, 20, 100, 50}.
    area_ = {c[0].x, c[0].y, c[2].x - c[0].x, c[1].y - c[0].y};
}

bool UIRectZone::Contains(float screenX, float screenY) const {
    if (!active_) return false;
    const UITouchManager* manager = UITouchManager::Instance();
    const Gui::UICamera* camera = manager ? manager->uiCamera.Get() : nullptr;
    // Without a camera the point can't be brought into the rectangle's space, so the zone claims
    // nothing.
    if (!camera) return false;
    const glm::vec3 p = camera->ScreenToWorld({screenX, screenY});
    return p.x >= area_.x && p.x <= area_.x + area_.z && p.y >= area_.y && p.y <= area_.y + area_.w;
}

void UIRectZone::Register(Engine::ComponentRegistry& registry) {
    registry.Register<UIRectZone>("UIRectZone")
        .Reference("targetWidget", &UIRectZone::targetWidget);
}

}  // namespace Quillory::UI
