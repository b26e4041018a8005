/*
 * Computes a panel's visible rectangle and answers size, corner, anchor and visibility queries
 * from it. finalClipRegion is the common source, adding the scroll offset to the base region.
 * World points are brought into the panel's space before they are compared.
 */
#include "platform/ui/Panel.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/Widget.h"

namespace Gui {

void Panel::SetClipOffset(const glm::vec2& o) {
    if (o == clipOffset_) return;
    clipOffset_ = o;
    onClipMove.Raise();
}

glm::vec4 Panel::finalClipRegion() const {
    // Without clipping the base region is ignored: the area has the screen's size, centred on the
    // offset. ConstrainButDontClip still uses the base region.
    if (clipping_ == Clipping::None) {
        const glm::vec2 s = UICamera::ScreenSize();
        return {clipOffset_.x, clipOffset_.y, s.x, s.y};
    }
    return {baseClipRegion_.x + clipOffset_.x, baseClipRegion_.y + clipOffset_.y, baseClipRegion_.z,
            baseClipRegion_.w};
}

glm::vec2 Panel::GetViewSize() const {
    const glm::vec4 r = finalClipRegion();
    return {r.z, r.w};
}

std::array<glm::vec3, 4> Panel::worldCorners() const {
    const glm::vec4 r = finalClipRegion();
    const float x0 = r.x - r.z * 0.5f, x1 = r.x + r.z * 0.5f;
    const float y0 = r.y - r.w * 0.5f, y1 = r.y + r.w * 0.5f;
    std::array<glm::vec3, 4> c{glm::vec3(x0, y0, 0), glm::vec3(x0, y1, 0), glm::vec3(x1, y1, 0), glm::vec3(x1, y0, 0)};
    for (auto& p : c) p = transform()->TransformPoint(p);
    return c;
}

void Panel::CurrentEdges(glm::vec2& mn, glm::vec2& mx) const {
    const glm::vec4 r = finalClipRegion();
    mn = {r.x - r.z * 0.5f, r.y - r.w * 0.5f};
    mx = {r.x + r.z * 0.5f, r.y + r.w * 0.5f};
}

void Panel::ApplyEdges(const glm::vec2& mn, const glm::vec2& mx) {
    // Takes the offset out because finalClipRegion adds it back. Edges 0 and 100 with an offset of
    // 30 store a centre of 20, and the region of a clipping panel is again centred on 50.
    const glm::vec2 centre = (mn + mx) * 0.5f - clipOffset_;
    baseClipRegion_ = {centre.x, centre.y, mx.x - mn.x, mx.y - mn.y};
}

bool Panel::IsVisible(const glm::vec3& worldPoint) const {
    if (!hasClipping()) return true;
    const glm::vec3 l = transform()->InverseTransformPoint(worldPoint);
    const glm::vec4 r = finalClipRegion();
    return l.x >= r.x - r.z * 0.5f && l.x <= r.x + r.z * 0.5f && l.y >= r.y - r.w * 0.5f && l.y <= r.y + r.w * 0.5f;
}

bool Panel::IsVisible(const Widget& w) const {
    if (!hasClipping()) return true;
    const glm::vec4 r = finalClipRegion();
    // Starts inverted so the first corner sets both bounds. The test uses the box around the
    // corners in panel space, and touching edges count as visible.
    glm::vec2 mn(1e30f), mx(-1e30f);
    for (const auto& c : w.worldCorners()) {
        const glm::vec3 l = transform()->InverseTransformPoint(c);
        mn = glm::min(mn, glm::vec2(l));
        mx = glm::max(mx, glm::vec2(l));
    }
    return mx.x >= r.x - r.z * 0.5f && mn.x <= r.x + r.z * 0.5f && mx.y >= r.y - r.w * 0.5f &&
           mn.y <= r.y + r.w * 0.5f;
}

}  // namespace Gui
