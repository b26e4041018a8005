/*
 * Locks a drag to one axis and forwards its deltas to a scroll view. Awake hooks the drag gesture,
 * the scroll lock and the ignore zones; a gesture start clears the axis, Update picks it once the
 * delta exceeds the threshold, and later updates feed the view if the axis fits. The gesture's end
 * or the closing lock ends the scroll. Detectors find one another through a list in the current
 * world's statics, which Awake joins and OnDestroy leaves.
 */
#include "ui/input/ScrollDetector.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"
#include "ui/input/ScrollDetectorBlocker.h"
#include "ui/input/ScrollDetectorIgnoreZone.h"

namespace Quillory::UI {

namespace {
ScrollDetector::Statics& S() { return Engine::World::Current().Statics<ScrollDetector>(); }
}  // namespace

const std::vector<Engine::Ref<ScrollDetector>>& ScrollDetector::allDetectors() { return S().allDetectors; }

bool ScrollDetector::IsScrollAllowed() const { return ScrollDetectorBlocker::CanScroll() && scrollAllowed; }

float ScrollDetector::RootScale() const {
    const float s = transform()->root()->localScale().x;
    // A zero scale becomes 1 because callers divide by the result.
    return s != 0.0f ? s : 1.0f;
}

void ScrollDetector::Awake() {
    Subscribe();
    S().allDetectors.push_back(this);
    if (scrollView) {
        // A one-axis view overrides the configured targetDirection; with other movements the
        // configured value stays.
        if (scrollView->movement == Gui::ScrollView::Movement::Horizontal) targetDirection = ScrollDirection::Horizontal;
        if (scrollView->movement == Gui::ScrollView::Movement::Vertical) targetDirection = ScrollDirection::Vertical;
    }
}

void ScrollDetector::OnDestroy() {
    auto& all = S().allDetectors;
    // Entries whose detector is already gone are swept out along with this one.
    all.erase(std::remove_if(all.begin(), all.end(), [this](const auto& d) { return d.Get() == this || !d; }),
              all.end());
    Unsubscribe();
}

void ScrollDetector::Subscribe() {
    // Dropping the old handlers first keeps a repeated call from registering them twice.
    Unsubscribe();
    if (DragGesture* g = dragGesture.Get()) {
        startToken_ = g->onStart.Add([this] { ResetDirection(); }).Detach();
        endToken_ = g->onEnd.Add([this] { EndScroll(); }).Detach();
        // Remembered separately because dragGesture is public and can be reassigned; the tokens
        // must go back to the gesture that issued them.
        subscribedGesture_ = g;
    }
    disableToken_ = ScrollDetectorBlocker::disableScrolling().Add([this] { EndScroll(); }).Detach();
    enableToken_ = ScrollDetectorBlocker::enableScrolling().Add([] {}).Detach();
    zoneOnToken_ = ScrollDetectorIgnoreZone::onEnableIgnoreZone().Add([this](ScrollDetectorIgnoreZone* z) {
        OnIgnoreZoneEnabled(z);
    }).Detach();
    zoneOffToken_ = ScrollDetectorIgnoreZone::onDisableIgnoreZone().Add([this](ScrollDetectorIgnoreZone* z) {
        OnIgnoreZoneDisabled(z);
    }).Detach();
    subscribed_ = true;
}

void ScrollDetector::Unsubscribe() {
    if (!subscribed_) return;
    if (DragGesture* g = subscribedGesture_.Get()) {
        g->onStart.Remove(startToken_);
        g->onEnd.Remove(endToken_);
    }
    subscribedGesture_ = nullptr;
    ScrollDetectorBlocker::disableScrolling().Remove(disableToken_);
    ScrollDetectorBlocker::enableScrolling().Remove(enableToken_);
    ScrollDetectorIgnoreZone::onEnableIgnoreZone().Remove(zoneOnToken_);
    ScrollDetectorIgnoreZone::onDisableIgnoreZone().Remove(zoneOffToken_);
    subscribed_ = false;
}

bool ScrollDetector::HasCompetingDetector() const {
    for (const auto& ref : S().allDetectors) {
        const ScrollDetector* other = ref.Get();
        if (!other || other == this) continue;
        // A rival counts only while its own drag is running, it may scroll and its axis differs,
        // so two vertical lists don't contest a drag.
        if (other->dragGesture && other->dragGesture->Occurring() && other->IsScrollAllowed() &&
            other->targetDirection != targetDirection)
            return true;
    }
    return false;
}

// Unrestricted and Custom views never match, so Update doesn't drag them.
bool ScrollDetector::DirectionMatchesScrollView() const {
    if (!scrollView || currentDirection_ == ScrollDirection::None) return false;
    const auto m = scrollView->movement;
    if (currentDirection_ == ScrollDirection::Horizontal) return m == Gui::ScrollView::Movement::Horizontal;
    return m == Gui::ScrollView::Movement::Vertical;
}

void ScrollDetector::Update() {
    if (!IsScrollAllowed() || !dragGesture || !dragGesture->Occurring()) return;
    const glm::vec2 delta = dragGesture->Delta();
    if (currentDirection_ != ScrollDirection::None) {
        currentDelta_ = delta;
        lastDelta_ = delta;
        if (DirectionMatchesScrollView()) scrollView->Drag(currentDelta_);
        return;
    }
    if (glm::length(delta) > scrollThreshold) {
        if (HasCompetingDetector()) {
            // A contested drag is judged by its shape: (50, 30) is horizontal because 50 > 48,
            // while (45, 30) is vertical.
            currentDirection_ = std::abs(delta.x) > std::abs(delta.y) * kHorizontalBias ? ScrollDirection::Horizontal
                                                                                       : ScrollDirection::Vertical;
        } else {
            // Without a rival the detector's own axis is taken, whichever way the finger moves.
            currentDirection_ = targetDirection;
        }
        // The delta that decides the axis isn't passed to the view; dragging begins with the next
        // update.
        BeginScroll();
    } else if (stopScrollOnTouch) {
        BeginScroll();
    }
}

void ScrollDetector::ResetDirection() {
    currentDirection_ = ScrollDirection::None;
    currentDelta_ = glm::vec2(0.0f);
}

void ScrollDetector::BeginScroll() {
    lastDelta_ = glm::vec2(0.0f);
    if (scrollView) scrollView->Press(true);
    onDragStart.Raise();
    isScrolling_ = true;
}

// Runs at the gesture's end and when the lock closes, even if no scroll began, so onDragEnd can
// come without onDragStart. Clearing the axis means that a drag which outlives the lock is judged
// afresh.
void ScrollDetector::EndScroll() {
    currentDirection_ = ScrollDirection::None;
    currentDelta_ = glm::vec2(0.0f);
    if (scrollView) scrollView->Press(false);
    onDragEnd.Raise();
    // Cleared only after the event, so onDragEnd listeners can still read the final delta through
    // LastDeltaScaled.
    lastDelta_ = glm::vec2(0.0f);
    isScrolling_ = false;
}

bool ScrollDetector::SharesTag(const ScrollDetectorIgnoreZone* zone) const {
    if (!zone) return false;
    for (const auto& t : tags) {
        if (std::find(zone->tags.begin(), zone->tags.end(), t) != zone->tags.end()) return true;
    }
    return false;
}

void ScrollDetector::OnIgnoreZoneEnabled(ScrollDetectorIgnoreZone* zone) {
    // The disable handler passes the address of this same list, which ties the removal to it.
    if (SharesTag(zone) && dragGesture) dragGesture->AddIngnoredRects(&zone->ingnoreRects);
}

void ScrollDetector::OnIgnoreZoneDisabled(ScrollDetectorIgnoreZone* zone) {
    if (SharesTag(zone) && dragGesture) dragGesture->RemoveIngnoredRects(&zone->ingnoreRects);
}

void ScrollDetector::Register(Engine::ComponentRegistry& registry) {
    registry.Register<ScrollDetector>("ScrollDetector")
        .Field("tags", &ScrollDetector::tags)
        .Reference("dragGesture", &ScrollDetector::dragGesture)
        .Reference("scrollView", &ScrollDetector::scrollView)
        .Field("scrollThreshold", &ScrollDetector::scrollThreshold)
        .Field("stopScrollOnTouch", &ScrollDetector::stopScrollOnTouch)
        .Field("scrollAllowed", &ScrollDetector::scrollAllowed)
        .Field("targetDirection", &ScrollDetector::targetDirection);
}

}  // namespace Quillory::UI
