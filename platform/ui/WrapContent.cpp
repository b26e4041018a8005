/*
 * Lets a fixed set of children stand in for a long list by moving those that fall off one end of
 * the range round to the other. Start sorts the children, spaces them itemSize apart and wraps
 * once; after that the panel's onClipMove event drives WrapContentNow. Placed or moved children
 * are reported through onInitializeItem, so the handler can fill them for their new index. The
 * wrap depends on the panel and child list that sorting caches.
 */
#include "platform/ui/WrapContent.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"

namespace Gui {

bool WrapContent::CacheScrollView() {
    // The search begins at the parent, so a scroll view on this very object is not used.
    ScrollView* sv = transform()->parent() ? transform()->parent()->gameObject()->GetComponentInParent<ScrollView>()
                                           : nullptr;
    scroll_ = sv;
    panel_ = sv ? sv->panel() : nullptr;
    if (!sv || !panel_) return false;
    // Any movement other than Horizontal is laid out as vertical.
    horizontal_ = sv->movement == ScrollView::Movement::Horizontal;
    Subscribe();
    return true;
}

void WrapContent::Subscribe() {
    // Each sort comes through here; without this check it would reconnect to the same panel.
    if (subscribed_.Get() == panel_.Get()) return;
    clipMove_.Disconnect();
    subscribed_ = panel_;
    if (Panel* p = panel_.Get()) clipMove_ = p->onClipMove.Add([this] { WrapContentNow(); });
}

void WrapContent::Start() {
    SortBasedOnScrollMovement();
    WrapContentNow();
    if (ScrollView* sv = scroll_.Get()) sv->DisableSpring();
    // Still true during the first wrap, which therefore also reports children that did not move.
    firstTime_ = false;
}

void WrapContent::OnDestroy() { clipMove_.Disconnect(); }

void WrapContent::SortBasedOnScrollMovement() {
    if (!CacheScrollView()) return;
    children_.clear();
    for (Engine::Transform* c : transform()->children()) children_.emplace_back(c);
    // Left to right, or top to bottom since y grows upwards; equal positions keep their hierarchy
    // order.
    std::stable_sort(children_.begin(), children_.end(), [this](const auto& a, const auto& b) {
        return horizontal_ ? a->localPosition().x < b->localPosition().x
                           : a->localPosition().y > b->localPosition().y;
    });
    ResetChildPositions();
}

void WrapContent::SortAlphabetically() {
    if (!CacheScrollView()) return;
    children_.clear();
    for (Engine::Transform* c : transform()->children()) children_.emplace_back(c);
    std::stable_sort(children_.begin(), children_.end(),
                     [](const auto& a, const auto& b) { return a->gameObject()->name() < b->gameObject()->name(); });
    ResetChildPositions();
}

void WrapContent::ResetChildPositions() {
    for (size_t i = 0; i < children_.size(); ++i) {
        Engine::Transform* t = children_[i].Get();
        if (!t) continue;
        // With itemSize 100 in a vertical list, the third child sits at y -200 and is reported
        // with index 2 and realIndex -2.
        const float at = static_cast<float>(i) * static_cast<float>(itemSize);
        t->SetLocalPosition(horizontal_ ? glm::vec3(at, 0, 0) : glm::vec3(0, -at, 0));
        UpdateItem(t, static_cast<int32_t>(i));
    }
}

void WrapContent::UpdateItem(Engine::Transform* t, int32_t index) {
    if (!onInitializeItem) return;
    const float along = horizontal_ ? t->localPosition().x : t->localPosition().y;
    const int32_t realIndex = static_cast<int32_t>(std::lround(along / static_cast<float>(itemSize)));
    onInitializeItem(t->gameObject(), index, realIndex);
}

void WrapContent::WrapContentNow() {
    Panel* p = panel_.Get();
    if (!p || children_.empty()) return;
    const float size = static_cast<float>(itemSize);
    const float extents = size * static_cast<float>(children_.size()) * 0.5f;
    auto corners = p->worldCorners();
    // Brought into this object's space, where the children's local positions can be compared with
    // them.
    for (auto& c : corners) c = transform()->InverseTransformPoint(c);
    const glm::vec3 center = (corners[0] + corners[2]) * 0.5f;
    // Equal limits mean the list has no ends.
    const bool limited = minIndex != maxIndex;
    bool allWithinRange = true;
    const float ext2 = extents * 2.0f;
    const float lo = (horizontal_ ? corners[0].x : corners[0].y) - size;
    const float hi = (horizontal_ ? corners[2].x : corners[2].y) + size;
    for (size_t i = 0; i < children_.size(); ++i) {
        Engine::Transform* t = children_[i].Get();
        if (!t) continue;
        glm::vec3 pos = t->localPosition();
        float& axis = horizontal_ ? pos.x : pos.y;
        const float c = horizontal_ ? center.x : center.y;
        float distance = axis - c;
        // Five children of size 100 give extents of 250. With the centre at y -300, a child at 0
        // is 300 away, so it moves by 500 to -500, which is realIndex -5.
        if (distance < -extents || distance > extents) {
            axis += distance < -extents ? ext2 : -ext2;
            const int32_t realIndex = static_cast<int32_t>(std::lround(axis / size));
            // axis refers into the local copy pos, so a refused move leaves the child where it
            // was.
            if (!limited || (minIndex <= realIndex && realIndex <= maxIndex)) {
                t->SetLocalPosition(pos);
                UpdateItem(t, static_cast<int32_t>(i));
            } else {
                allWithinRange = false;
            }
            distance = (horizontal_ ? t->localPosition().x : t->localPosition().y) - c;
        } else if (firstTime_) {
            UpdateItem(t, static_cast<int32_t>(i));
        }
        if (cullContent) {
            const float at = horizontal_ ? t->localPosition().x : t->localPosition().y;
            // The range reaches one item beyond the panel on both sides, so partly visible items
            // stay active. Hidden children remain in the list and can come back.
            t->gameObject()->SetActive(at > lo && at < hi);
        }
    }
    // The scroll view is restricted only once an index limit has held a child back.
    if (ScrollView* sv = scroll_.Get()) sv->restrictWithinPanel = !allWithinRange;
}

}  // namespace Gui
