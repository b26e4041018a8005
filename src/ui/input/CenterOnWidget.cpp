/*
 * Places a widget layout so that a chosen widget lands on the centre point, at once or by easing
 * in Update. Select stores the widget's offset from the layout, and Update derives the layout's
 * target from it each frame. A detector drag along the configured axis suspends the easing and
 * scrolls the layout; when it ends, SnapAfterDrag selects a neighbour or the nearest widget. The
 * centred widget is found again from distances in every Update, so it can differ from the selected
 * one while things move.
 */
#include "ui/input/CenterOnWidget.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Time.h"

namespace Quillory::UI {

using Dir = ScrollDetector::ScrollDirection;

glm::vec3 CenterOnWidget::CenterWorld() const {
    return centerPoint ? centerPoint->position() : transform()->position();
}

int32_t CenterOnWidget::IndexOf(const Gui::Widget* w) const {
    if (!w || !widgetLayout) return -1;
    const auto& ws = widgetLayout->widgets;
    for (size_t i = 0; i < ws.size(); ++i) {
        if (ws[i].Get() == w) return static_cast<int32_t>(i);
    }
    return -1;
}

Gui::Widget* CenterOnWidget::FindClosestWidget() const {
    if (!widgetLayout) return nullptr;
    const glm::vec3 c = CenterWorld();
    Gui::Widget* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& ref : widgetLayout->widgets) {
        Gui::Widget* w = ref.Get();
        if (!w) continue;
        const float d = glm::distance(w->transform()->position(), c);
        // The strict comparison lets the earlier widget win a tie; with no usable widget the
        // result is null, which Select refuses.
        if (d < bestDistance) {
            best = w;
            bestDistance = d;
        }
    }
    return best;
}

bool CenterOnWidget::Select(Gui::Widget* widget, bool smooth) {
    if (!widget || IndexOf(widget) < 0) return false;
    Engine::Transform* layout = widgetLayout->transform();
    selected_ = widget;
    // With the layout at x = 100 and the widget at x = 400 the offset is 300, so a centre at x = 0
    // puts the layout at x = -300.
    selectedOffset_ = widget->transform()->position() - layout->position();
    restPosition_ = glm::inverse(layout->rotation()) * (CenterWorld() - selectedOffset_);
    if (smooth) {
        // A smooth selection leaves onCenter to Update, which raises it once the layout has
        // arrived.
        isMovingToSelected_ = true;
        centered_ = FindClosestWidget();
    } else {
        layout->SetPosition(CenterWorld() - selectedOffset_);
        centered_ = FindClosestWidget();
        onCenter.Raise();
    }
    onSelect.Raise();
    onMoved.Raise();
    return true;
}

// Returns whether the index is in range; the result of Select is not passed on.
bool CenterOnWidget::SelectIndex(int32_t index, bool smooth) {
    if (index < 0 || !widgetLayout || index >= static_cast<int32_t>(widgetLayout->widgets.size())) return false;
    Select(widgetLayout->widgets[static_cast<size_t>(index)].Get(), smooth);
    return true;
}

bool CenterOnWidget::Next(bool smooth) {
    const int32_t i = GetSelectedIndex();
    // With nothing selected this starts at index 0. Past the last widget SelectIndex refuses, so
    // paging does not wrap.
    return SelectIndex(i < 0 ? 0 : i + 1, smooth);
}

bool CenterOnWidget::Prev(bool smooth) {
    const int32_t i = GetSelectedIndex();
    return i >= 0 && SelectIndex(i - 1, smooth);
}

void CenterOnWidget::Scroll(float dx, float dy) {
    if (scrollDirection == Dir::None || !widgetLayout) return;
    if (scrollDirection == Dir::Horizontal) dy = 0.0f;
    if (scrollDirection == Dir::Vertical) dx = 0.0f;
    Engine::Transform* layout = widgetLayout->transform();
    const glm::vec3 local = layout->localPosition();
    float x = local.x + dx;
    const int32_t centred = GetCenteredIndex();
    const int32_t count = static_cast<int32_t>(widgetLayout->widgets.size());
    // The limits apply only while an end widget is centred. With a rest x of 0 and a left limit of
    // 550, scrolling the first widget to x = 600 stops at 550.
    if (centred == 0 && x - restPosition_.x > maxScrollOutOnSideLeftWidget) {
        x = restPosition_.x + maxScrollOutOnSideLeftWidget;
    } else if (centred >= count - 1 && x - restPosition_.x < -maxScrollOutOnSideRightWidget) {
        x = restPosition_.x - maxScrollOutOnSideRightWidget;
    }
    layout->SetLocalPosition({x, local.y + dy, local.z});
    onMoved.Raise();
}

void CenterOnWidget::ResetPosition() {
    if (widgetLayout) widgetLayout->transform()->SetLocalPosition(glm::vec3(0.0f));
}

void CenterOnWidget::OnEnable() {
    isFollowingDrag_ = false;
    if (ScrollDetector* d = scrollDetector.Get()) {
        startToken_ = d->onDragStart.Add([this] { OnDetectorDragStart(); }).Detach();
        endToken_ = d->onDragEnd.Add([this] { OnDetectorDragEnd(); }).Detach();
        // Remembering the detector lets OnDisable remove the tokens from the one that issued them,
        // even if scrollDetector has been reassigned.
        subscribed_ = d;
    }
}

void CenterOnWidget::OnDisable() {
    isFollowingDrag_ = false;
    if (ScrollDetector* d = subscribed_.Get()) {
        d->onDragStart.Remove(startToken_);
        d->onDragEnd.Remove(endToken_);
    }
    subscribed_ = nullptr;
}

void CenterOnWidget::Update() {
    // This comes before Scroll, whose end limits depend on the centred index.
    centered_ = FindClosestWidget();
    if (isFollowingDrag_) {
        if (scrollDetector) {
            const glm::vec2 d = scrollDetector->CurreentDeltaScaled();
            Scroll(d.x, d.y);
        }
        return;
    }
    if (isMovingToSelected_ && widgetLayout) {
        Engine::Transform* layout = widgetLayout->transform();
        const glm::vec3 target = CenterWorld() - selectedOffset_;
        // The cap keeps a slow frame from overshooting. At a lerpParam of 5, a 0.02 s frame covers
        // a tenth of the remaining way, and a 0.3 s frame goes straight to the target.
        const float t = std::min(Engine::Time::deltaTime() * lerpParam, 1.0f);
        layout->SetPosition(glm::mix(layout->position(), target, t));
        if (glm::distance(layout->position(), target) < lerpEpsilon) {
            isMovingToSelected_ = false;
            onCenter.Raise();
        }
    }
}

void CenterOnWidget::OnDetectorDragStart() {
    if (scrollDirection != Dir::None && scrollDetector && scrollDirection == scrollDetector->CurrentDirection())
        isFollowingDrag_ = true;
}

void CenterOnWidget::OnDetectorDragEnd() {
    // Drags along the other axis were never followed, so their end must not trigger a snap.
    if (!isFollowingDrag_) return;
    isFollowingDrag_ = false;
    SnapAfterDrag();
}

void CenterOnWidget::SnapAfterDrag() {
    float d = 0.0f;
    if (scrollDetector) {
        const glm::vec2 last = scrollDetector->LastDeltaScaled();
        if (scrollDirection == Dir::Vertical) d = last.y;
        if (scrollDirection == Dir::Horizontal) d = last.x;
    }
    // A flick pages only if the selected widget is still the centred one. With a threshold of 100
    // and index 2 selected, a last delta of -150 selects index 3 and +150 selects index 1. At
    // either end SelectIndex refuses and the nearest widget is selected instead.
    if (std::abs(d) > pageThreshold && GetCenteredIndex() == GetSelectedIndex()) {
        const int32_t selected = GetSelectedIndex();
        if (SelectIndex(d < 0.0f ? selected + 1 : selected - 1, true)) return;
    }
    Select(FindClosestWidget(), true);
}

void CenterOnWidget::Register(Engine::ComponentRegistry& registry) {
    registry.Register<CenterOnWidget>("CenterOnWidget")
        .Reference("centerPoint", &CenterOnWidget::centerPoint)
        .Reference("widgetLayout", &CenterOnWidget::widgetLayout)
        .Reference("scrollDetector", &CenterOnWidget::scrollDetector)
        .Field("scrollDirection", &CenterOnWidget::scrollDirection)
        .Field("pageThreshold", &CenterOnWidget::pageThreshold)
        .Field("lerpParam", &CenterOnWidget::lerpParam)
        .Field("lerpEpsilon", &CenterOnWidget::lerpEpsilon)
        .Field("maxScrollOutOnSideLeftWidget", &CenterOnWidget::maxScrollOutOnSideLeftWidget)
        .Field("maxScrollOutOnSideRightWidget", &CenterOnWidget::maxScrollOutOnSideRightWidget);
}

}  // namespace Quillory::UI
