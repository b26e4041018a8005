/*
 * Keeps a marker at the screen's edge pointing to a player who is out of view. Bind stores the
 * player's transform and a renderer; UpdatePosition projects the transform into the interface,
 * then hides the marker or clamps it to the edge. Inner and ClampToEdge do the geometry from plain
 * numbers, in units where the screen is 1920 high. Derived pointers add their part through Bind
 * and OnUpdated.
 */
#include "match/interface/UIPointerBase.h"

#include <algorithm>
#include <cmath>

#include "match/player/entity/PlayerBaseEntity.h"
#include "match/player/entity/PlayerCharacterView.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"
#include "platform/render/GeometryUtility.h"
#include "platform/render/Renderer.h"

namespace Quillory::Match {

UIPointerBase::Statics& UIPointerBase::S() {
    return Engine::World::Current().Statics<UIPointerBase>();
}

// A width of 1242 does not decide alone: 1242 x 2688 counts as notched, 1242 x 2208 does not.
bool UIPointerBase::IsNotchedScreen(int32_t width, int32_t height) {
    return width == 1125 || width == 828 || (width == 1242 && height == 2688);
}

// For 1080 x 1920, radius 60 and offset -30, x runs from -480 to 480 and y from -930 to 870. On a
// notched screen only the height shrinks, by 40 units, so the room is lost at the top.
UIPointerBase::InnerRect UIPointerBase::Inner(int32_t width, int32_t height, float radius, float pivotOffset) {
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    const float s = H / kReferenceHeight;
    const float s2 = IsNotchedScreen(width, height) ? H / kNotchedReferenceHeight : s;
    InnerRect r;
    r.left = -W / 2.0f / s + radius;
    r.bottom = -H / 2.0f / s + radius + pivotOffset;
    r.width = W / s - 2.0f * radius;
    r.height = H / s2 - 2.0f * radius;
    return r;
}

glm::vec2 UIPointerBase::ClampToEdge(glm::vec2 local, int32_t width, int32_t height, float radius, float pivotOffset) {
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    const float K = IsNotchedScreen(width, height) ? kNotchedReferenceHeight : kReferenceHeight;
    // m exceeds K once the point lies beyond the screen's border. On 1080 x 1920, (1080, 480)
    // gives m = 3840 and is halved to (540, 240); the clamp then brings it to (480, 240).
    const float m = std::max(std::abs(2.0f * local.y), std::abs(2.0f * local.x) * H / W);
    // The position keeps its direction, at most K / m of its length.
    if (m > 0.0f && K / m < 1.0f) local *= K / m;
    const InnerRect r = Inner(width, height, radius, pivotOffset);
    // std::clamp needs ordered bounds, so the radius must not exceed half the room's width or
    // height.
    local.x = std::clamp(local.x, r.left, r.left + r.width);
    local.y = std::clamp(local.y, r.bottom, r.bottom + r.height);
    return local;
}

bool UIPointerBase::IsShown() const {
    const Engine::GameObject* c = container.Get();
    return c && c->activeSelf();
}

void UIPointerBase::Bind(PlayerBaseEntity* entity) {
    if (!entity) return;
    bound_ = true;
    target_ = entity->mainTransform();
    // The character model's first renderer decides whether the player is in view.
    PlayerCharacterView* view = entity->characterView.Get();
    targetRenderer_ = view ? view->gameObject()->GetComponentInChildren<Render::Renderer>(true) : nullptr;
}

void UIPointerBase::UpdatePosition() {
    const auto& s = world()->Statics<UIPointerBase>();
    Render::Camera* camera = s.matchCamera ? s.matchCamera() : nullptr;
    Engine::Transform* target = target_.Get();
    if (!bound_ || !target || !camera || !s.uiScreenToWorld) return;
    const glm::vec3 screen = camera->WorldToScreenPoint(target->position());
    const auto world = s.uiScreenToWorld(glm::vec3(screen.x, screen.y, 0.0f));
    if (!world) return;
    // The transform is moved to the player's point first, only so that localPosition gives that
    // point in interface units.
    transform()->SetPosition(*world);
    const glm::vec3 local = transform()->localPosition();
    const int32_t W = Engine::Screen::width(), H = Engine::Screen::height();
    const InnerRect inner = Inner(W, H, indicationRadius, indicationPivotOffset);
    const Render::Renderer* renderer = targetRenderer_.Get();
    const bool inView = renderer && Render::GeometryUtility::IsVisibleFrom(*renderer, *camera);
    // Either test hides the marker; without a renderer the rectangle decides alone.
    if (inner.Contains(glm::vec2(local)) || inView) {
        if (Engine::GameObject* c = container.Get()) c->SetActive(false);
    } else {
        const glm::vec2 edge = ClampToEdge(glm::vec2(local), W, H, indicationRadius, indicationPivotOffset);
        transform()->SetLocalPosition(glm::vec3(edge, local.z));
        if (Engine::GameObject* c = container.Get()) c->SetActive(s.matchRunning && s.matchRunning());
    }
    OnUpdated();
}

void UIPointerBase::Register(Engine::ComponentRegistry& registry) {
    auto b = registry.Register<UIPointerBase>("UIPointerBase");
    BindFields(b);
}

}  // namespace Quillory::Match
