/*
 * Moves a scroll view to a child, a position or its end, at once or over several updates. The
 * child form finds the widget's index, can send children of the last page to the end, and
 * otherwise passes the child's position on. The position form computes a pair of targets, one for
 * the view's transform and one for the panel's clip offset. Update eases both together and raises
 * SmoothScrollFinished when it stops.
 */
#include "ui/input/ScrollViewHelper.h"

#include <algorithm>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace Quillory::UI {

namespace {
using Movement = Gui::ScrollView::Movement;
bool MovesHorizontally(const Gui::ScrollView& v) {
    return v.movement == Movement::Horizontal || v.movement == Movement::Unrestricted ||
           (v.movement == Movement::Custom && v.customMovement.x != 0.0f);
}
bool MovesVertically(const Gui::ScrollView& v) {
    return v.movement == Movement::Vertical || v.movement == Movement::Unrestricted ||
           (v.movement == Movement::Custom && v.customMovement.y != 0.0f);
}
}  // namespace

Gui::Panel* ScrollViewHelper::Panel() {
    if (!panel_) {
        Gui::Panel* p = scrollView ? scrollView->panel() : nullptr;
        // Cached while the panel lives, so assigning another scrollView later doesn't change the
        // result. The panel on this object is the fallback.
        panel_ = p ? p : GetComponent<Gui::Panel>();
    }
    return panel_.Get();
}

void ScrollViewHelper::ScrollTo(Engine::Transform* child, bool smooth) {
    int32_t index = -1;
    if (widgetLayout && child) {
        const auto& ws = widgetLayout->widgets;
        for (size_t i = 0; i < ws.size(); ++i) {
            if (ws[i] && ws[i]->transform() == child) {
                index = static_cast<int32_t>(i);
                break;
            }
        }
    }
    if (index < 0) {
        Engine::Debug::LogError("Wrong Child!", this);
        return;
    }
    if (!canScrollOnLast) {
        const int32_t k = FirstIndexOfLastPage();
        if (k == -1) {
            ScrollToStart(smooth);
            return;
        }
        // The child at k itself still scrolls normally; only those after it go to the end.
        if (k < index) {
            ScrollToEnd(smooth);
            return;
        }
    }
    ScrollTo(child->localPosition(), scrollDelta, smooth);
}

// Adds up active widgets from the last one back and returns the first index whose sum exceeds the
// view. With five widgets of 90, spacing 10 and a view of 300, the sums run 100, 200, 300, 400, so
// the result is 1. Returns -1 when there is no content or it all fits.
int32_t ScrollViewHelper::FirstIndexOfLastPage() {
    Gui::Panel* panel = Panel();
    float view = 0.0f;
    if (scrollView && panel) {
        if (MovesHorizontally(*scrollView)) view = panel->GetViewSize().x;
        else if (MovesVertically(*scrollView)) view = panel->GetViewSize().y;
    }
    if (!widgetLayout || widgetLayout->widgets.empty() || view >= widgetLayout->GetSize()) return -1;
    const auto& ws = widgetLayout->widgets;
    float sum = 0.0f;
    for (int32_t i = static_cast<int32_t>(ws.size()) - 1; i >= 0; --i) {
        const Gui::Widget* w = ws[static_cast<size_t>(i)].Get();
        if (!w || !w->gameObject()->activeInHierarchy()) continue;
        sum += static_cast<float>(widgetLayout->GetSize(w)) + widgetLayout->spacing;
        if (sum > view) return i;
    }
    return 0;
}

void ScrollViewHelper::ScrollToEnd(bool smooth) {
    const float total = widgetLayout ? widgetLayout->GetSize() : 0.0f;
    Gui::Panel* panel = Panel();
    float a = total;
    if (scrollView && panel) {
        if (scrollView->movement == Movement::Vertical) {
            // Content of 1000, a view of 300 and softness 10 give -710, which ScrollTo turns into
            // a transform y of 710 and a clip y of -710.
            a = -(total - panel->GetViewSize().y) - panel->clipSoftness().y;
        } else if (scrollView->movement == Movement::Horizontal) {
            a = total - panel->GetViewSize().x + panel->clipSoftness().x;
        }
    }
    ScrollTo(glm::vec3(a), 0.0f, smooth);
}

void ScrollViewHelper::ScrollTo(glm::vec3 position, float offset, bool smooth) {
    if (!scrollView) return;
    scrollView->DisableSpring();
    Gui::Panel* panel = Panel();
    const glm::vec3 current = scrollView->transform()->localPosition();
    const glm::vec2 clip = panel ? panel->clipOffset() : glm::vec2(0.0f);
    glm::vec3 pos(0.0f);
    glm::vec2 clipTarget(0.0f);
    if (scrollView->movement == Movement::Vertical) {
        // Transform and clip offset get opposite values, so the content moves while the visible
        // window stays in place: position.y -400 with offset 20 gives 420 and -420.
        pos = {current.x, offset - position.y, current.z};
        clipTarget = {clip.x, position.y - offset};
    } else if (scrollView->movement == Movement::Horizontal) {
        pos = {offset - position.x, current.y, current.z};
        clipTarget = {position.x - offset, clip.y};
    }
    targetPosition = pos;
    targetClipOffset = clipTarget;
    if (smooth) {
        startPosition = current;
        startClipOffset = clip;
        isSmoothScrolling_ = true;
        smoothScrollTime = 0.0f;
    } else {
        Apply(pos, clipTarget);
    }
}

void ScrollViewHelper::Apply(const glm::vec3& position, const glm::vec2& clip) {
    if (!scrollView) return;
    scrollView->transform()->SetLocalPosition(position);
    if (Gui::Panel* panel = Panel()) panel->SetClipOffset(clip);
}

// Jumps to the targets instead of halting midway, and raises no SmoothScrollFinished.
void ScrollViewHelper::StopSmoothScroll() {
    isSmoothScrolling_ = false;
    Apply(targetPosition, targetClipOffset);
}

void ScrollViewHelper::Update() {
    if (!isSmoothScrolling_ || !scrollView) return;
    Gui::Panel* panel = Panel();
    const glm::vec3 current = scrollView->transform()->localPosition();
    const glm::vec3 away = current - targetPosition;
    // Tested before this update's step, so one last step is still applied when it holds. The
    // epsilon is compared with a squared distance: 0.01 means 0.1 units. A user's drag or leftover
    // momentum also ends the scroll, and the event is raised then too.
    const bool stop = glm::dot(away, away) < smoothScrollEpsilon || scrollView->isDragging() ||
                      scrollView->currentMomentum() != glm::vec3(0.0f);
    const float dt = Engine::Time::deltaTime();
    const glm::vec2 clip = panel ? panel->clipOffset() : glm::vec2(0.0f);
    if (useNewScrolling) {
        smoothScrollTime = std::min(smoothScrollTime + dt, smoothScrollParam);
        // Here smoothScrollParam is a duration in seconds, while in the other branch it is a rate;
        // switching useNewScrolling calls for a new value. Zero finishes at once.
        const float t = smoothScrollParam > 0.0f ? smoothScrollTime / smoothScrollParam : 1.0f;
        // Eases in and out: a quarter of the time covers about 16% of the way, half the time
        // covers 50%.
        const float s = t * t * (3.0f - 2.0f * t);
        Apply(glm::mix(startPosition, targetPosition, s), glm::mix(startClipOffset, targetClipOffset, s));
    } else {
        // Covers a share of the remaining distance: rate 8 at 0.02 s moves 16% of it. The cap at 1
        // keeps a long frame from overshooting.
        const float t = std::min(dt * smoothScrollParam, 1.0f);
        Apply(glm::mix(current, targetPosition, t), glm::mix(clip, targetClipOffset, t));
    }
    if (stop) {
        isSmoothScrolling_ = false;
        SmoothScrollFinished.Raise();
    }
}

void ScrollViewHelper::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ScrollViewHelper>("ScrollViewHelper")
        .Reference("scrollView", &ScrollViewHelper::scrollView)
        .Reference("widgetLayout", &ScrollViewHelper::widgetLayout)
        .Field("scrollDelta", &ScrollViewHelper::scrollDelta)
        .Field("canScrollOnLast", &ScrollViewHelper::canScrollOnLast)
        .Field("smoothScrollParam", &ScrollViewHelper::smoothScrollParam)
        .Field("smoothScrollEpsilon", &ScrollViewHelper::smoothScrollEpsilon)
        .Field("useNewScrolling", &ScrollViewHelper::useNewScrolling);
}

}  // namespace Quillory::UI
