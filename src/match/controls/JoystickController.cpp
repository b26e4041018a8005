/*
 * Turns touches into a stick direction, taps, swipes and an auto-run that goes on after the finger
 * lifts. Start sets the layout from which the radii and areas follow, so it must run before
 * Update. Update then sends one tracked finger through Press, Drag and Release, and refreshes the
 * visuals last. Drag first moves the base, then works out the value, then checks for auto-run,
 * each step using the one before. Positions ending in Px are screen pixels, those ending in Ui are
 * interface units.
 */
#include "match/controls/JoystickController.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "core/settings/Settings.h"
#include "match/controls/JoyctickBlockWindow.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"

namespace Quillory::Match {

namespace {
constexpr float RadToDeg = 57.29577951308232f;

// Shortens a vector but keeps its direction: (3, 4) with a limit of 1 becomes (0.6, 0.8). With a
// limit of 0 or more, a zero vector is returned as it is, without a division.
glm::vec2 ClampLength(glm::vec2 v, float max) {
    const float len = glm::length(v);
    return len > max ? v * (max / len) : v;
}

// Degrees from one vector to the other, signed: (1, 0) to (0, 1) gives 90 and the reverse -90. A
// zero vector has no direction and gives 0, which TrackSwipe relies on for its first sample.
float SignedAngle(glm::vec2 from, glm::vec2 to) {
    if (glm::length(from) <= 0.0f || glm::length(to) <= 0.0f) return 0.0f;
    return std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)) * RadToDeg;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

// The angle of (x, 0, y) about the vertical, as the rings are turned (negated on their own axis).
float StickAngle(glm::vec2 v) { return -std::atan2(v.x, v.y) * RadToDeg; }
}  // namespace

JoystickController::Layout JoystickController::Layout::FromSettings(float screenFactor, float substrateWidthUi) {
    Layout l;
    l.screenWidthPx = static_cast<float>(Engine::Screen::width());
    l.screenHeightPx = static_cast<float>(Engine::Screen::height());
    l.screenFactor = screenFactor;
    l.substrateWidthUi = substrateWidthUi;
    l.storedScale = Core::Settings::JoystickScale().Value();
    l.homeUi = {Core::Settings::JoystickX().Value(), Core::Settings::JoystickY().Value()};
    return l;
}

JoystickController::JoystickController(Hooks hooks) : hooks_(std::move(hooks)) {}

JoystickController::~JoystickController() {
    auto& s = Engine::World::Current().Statics<JoystickController>();
    // Another controller may have started since and taken the slot; that one must stay registered.
    if (s.instance == this) s.instance = nullptr;
}

JoystickController* JoystickController::instance() {
    return Engine::World::Current().Statics<JoystickController>().instance;
}

void JoystickController::Start(const Layout& layout, bool firstStepsTutorial, int32_t battlesCount) {
    layout_ = layout;
    started_ = true;
    ApplyLayout();
    Engine::World::Current().Statics<JoystickController>().instance = this;
    visualRootActive_ = false;
    knobOpacity_ = ButtonAlpha;
    backlightAngle_ = 0.0f;
    // In the first-steps tutorial auto-run needs at least 3 battles: a count of 2 still forbids
    // it. Outside the tutorial the count does not matter.
    autoRunAllowed_ = !firstStepsTutorial || battlesCount > 2;
}

void JoystickController::OnRespawned() {
    SetAutoRun(false);
    SetEnabled(true, true);
}

AutoHoldType JoystickController::AutoHoldMode() const {
    // A missing hook counts as the setting being on.
    const bool setting = hooks_.autorunSetting ? hooks_.autorunSetting() : true;
    return autoRunAllowed_ && setting ? AutoHoldType::InPoint : AutoHoldType::Disabled;
}

float JoystickController::BaseHalfWidthUi() const { return layout_.substrateWidthUi * scale_ * 0.5f; }

float JoystickController::StickRadiusPx() const {
    // How far the knob's centre may travel: half the base less its border, in pixels. It can be 0
    // or less for a tiny base, so code that divides by it must test it first.
    return layout_.screenFactor * (BaseHalfWidthUi() - ButtonBorderInitialThreshold * scale_);
}

glm::vec2 JoystickController::AnchorPx() const {
    return {layout_.screenWidthPx * 0.5f, AnchorHeightUi * layout_.screenFactor};
}

float JoystickController::HoldPointDistance() const {
    const float r = StickRadiusPx();
    // Measured in stick radii, like the unclamped value.
    return r > 0.0f ? glm::length(holdPointPx_ - basePx_) / r : 0.0f;
}

glm::vec2 JoystickController::value() const {
    // value_ can outlast the touch that set it. This gate hides it while the stick is disabled or
    // idle, and lets auto-run go on steering with the last direction.
    return enabled_ && (held_ || autoRun_) ? value_ : glm::vec2(0.0f);
}

glm::vec2 JoystickController::UnclampedValue() const {
    return enabled_ && (held_ || autoRun_) ? unclamped_ : glm::vec2(0.0f);
}

void JoystickController::ApplyLayout() {
    // The size follows the screen's shape, with 0.5625 as the neutral ratio: 720 by 1600 gives
    // 0.45, so the scale is multiplied by 0.8. A zero height falls back to a factor of 1.
    const float aspect = layout_.screenHeightPx > 0.0f ? layout_.screenWidthPx / layout_.screenHeightPx : 0.5625f;
    scale_ = (Core::Settings::JoystickBaseScale + layout_.storedScale) * (aspect / 0.5625f);
    // scale_ must be set by now, as the half width is computed from it.
    fullRadiusPx_ = layout_.screenFactor * BaseHalfWidthUi();
    ResetPosition();
    BuildAreas();
}

void JoystickController::ResetPosition() {
    if (layout_.hasWidgetContent) {
        visualRootPx_ = hooks_.uiToScreen
                            ? hooks_.uiToScreen(layout_.homeUi)
                            : glm::vec2(layout_.screenWidthPx, layout_.screenHeightPx) * 0.5f +
                                  layout_.homeUi * layout_.screenFactor;
    }
    // FollowBase may have moved the base away from the visual root; this brings the two together
    // again.
    basePx_ = visualRootPx_;
}

void JoystickController::BuildAreas() {
    const float r = StickRadiusPx();
    // Written as a negation so that a NaN radius is refused as well.
    if (!(r > 0.0f)) {
        // A base too small for its border leaves no travel: no areas, no auto-run.
        Engine::Debug::LogError("[Joystick] stick radius is not positive: auto-run areas not built");
        outer_.reset();
        inner_.reset();
        return;
    }
    Geometry::CompoundSuperellipse::Builder b;
    // With a radius of 100 the outer area reaches 405 to the right and 375 to the left of its
    // centre; the inner one, 180 less on each side, reaches 225 and 195.
    b.RightSemiaxis = 4.05 * r;
    b.LeftSemiaxis = 3.75 * r;
    b.TopSemiaxis = 4.125 * r;
    b.BottomSemiaxis = 3.75 * r;
    b.TopRightPower = 4;
    b.TopLeftPower = b.BottomLeftPower = b.BottomRightPower = 2.5;
    outer_ = b.Build();
    b.RightSemiaxis -= 1.8 * r;
    b.LeftSemiaxis -= 1.8 * r;
    b.TopSemiaxis -= 1.8 * r;
    b.BottomSemiaxis -= 1.8 * r;
    inner_ = b.Build();
}

bool JoystickController::IsInJoystickArea(glm::vec2 screenPx) const {
    if (hooks_.isOnInterfaceZone && hooks_.isOnInterfaceZone(screenPx)) return false;
    // Interface height about the screen centre; the root's height is the screen's in interface units.
    const float uiY = (screenPx.y - layout_.screenHeightPx * 0.5f) / layout_.screenFactor;
    // With a height of 1600 and a factor of 2, h is 800: y = 400 gives -200 and is inside, while y
    // = 800 gives 0 and is outside.
    const float h = layout_.screenHeightPx / layout_.screenFactor;
    return uiY > -h * 0.5f && uiY < 0.0f;
}

bool JoystickController::IsReservedTouch(glm::vec2 screenPx) const {
    if (hooks_.isOnInterfaceZone && hooks_.isOnInterfaceZone(screenPx)) return true;
    return IsInJoystickArea(screenPx);
}

void JoystickController::Update(const std::vector<Platform::Touch>& touches, double now, float dt) {
    now_ = now;
    dt_ = dt;
    ++frame_;
    // A blocking window stops the touch handling, but not the appearance update below.
    if (enabled_ && !JoyctickBlockWindow::IsAnyOpen()) {
        for (const auto& t : touches) {
            // While one finger is tracked, the others are ignored altogether, taps included.
            if (trackedFinger_ != -1 && t.fingerId != trackedFinger_) continue;
            if (t.phase == Platform::TouchPhase::Began) {
                lastTouchStartPx_ = t.position;
                const bool reserved = IsReservedTouch(t.position);
                // The mob test is skipped for reserved touches, so the stick and the interface do
                // not pick targets.
                const bool onMob = !reserved && hooks_.registerMobTap && hooks_.registerMobTap(t.position);
                if (hooks_.setTapsWithoutTarget) hooks_.setTapsWithoutTarget(!reserved && !onMob);
                if (!reserved && hooks_.registerTap) hooks_.registerTap(t.position);
                if (trackedFinger_ == -1 && IsInJoystickArea(t.position)) {
                    // Press must run before the finger is stored: TrackSwipe takes -1 to mean a
                    // fresh touch and only then allows a swipe.
                    Press(t.position);
                    trackedFinger_ = t.fingerId;
                }
                continue;  // the press has dragged once already
            }
            if (t.fingerId != trackedFinger_) continue;
            if (t.phase == Platform::TouchPhase::Ended || t.phase == Platform::TouchPhase::Canceled) {
                Release(t.position);
                trackedFinger_ = -1;
            } else {
                Drag(t.position);
            }
        }
    }
    UpdateAppearance();
}

void JoystickController::Press(glm::vec2 p) {
    // During auto-run the base stays put and a grace period begins, since this touch may be a tap
    // to stop or a new hold. Otherwise the base jumps under the finger, so the stick starts from
    // zero.
    if (autoRun_) {
        retouchTime_ = now_;
        retouchPx_ = p;
        retouchOutside_ = AutoHoldMode() == AutoHoldType::InPoint && glm::length(p - basePx_) > fullRadiusPx_;
    } else {
        basePx_ = p;
        visualRootPx_ = p;
    }
    TrackSwipe(p);
    Drag(p);
}

void JoystickController::Drag(glm::vec2 p) {
    TrackSwipe(p);
    const float r = StickRadiusPx();
    if (autoRun_ && retouchTime_ >= 0.0) {
        // Until the finger has stayed long enough or moved far enough, the touch changes nothing
        // and auto-run keeps its direction.
        if (now_ - retouchTime_ < RetouchGraceTime && glm::length(p - retouchPx_) <= RetouchGraceRadii * r) return;
        retouchTime_ = -1.0;
        // A touch that began on the base takes over at once. One that began outside steers the
        // running auto-run until it enters the base circle.
        if (!retouchOutside_) SetAutoRun(false);
    }
    // Before the value is computed, so that the value is measured from the moved base.
    if (AutoHoldMode() == AutoHoldType::InPoint) FollowBase(p);

    unclamped_ = r > 0.0f ? (p - basePx_) / r : glm::vec2(0.0f);
    value_ = ClampLength(unclamped_, 1.0f);
    const float len = glm::length(value_);
    if (len > HeldThreshold) {
        held_ = true;
        releaseTimer_ = 0.0f;
        medium_ = len > MediumThreshold;
        full_ = len > FullThresholdValue;
    } else {
        // A finger near the centre lets go only after ReleaseDelay, so passing through the middle
        // does not interrupt the hold. The small tolerance absorbs rounding in the summed frame
        // times.
        releaseTimer_ = std::min(releaseTimer_ + dt_, static_cast<float>(ReleaseDelay));
        if (releaseTimer_ >= static_cast<float>(ReleaseDelay) - 1e-6f) {
            // Only a stick that was held gives this feedback, not each idle frame.
            if (held_ && hooks_.haptic) hooks_.haptic(2);
            held_ = medium_ = full_ = false;
        }
    }
    if (held_) {
        knobPx_ = basePx_ + value_ * r;
        backlightAngle_ = StickAngle(value_);
    } else {
        const glm::vec2 d = basePx_ - knobPx_;
        const float step = ReturnCenterPartSpeed * layout_.screenFactor * dt_;
        // Moves at a constant speed and lands exactly on the base. The comparison also catches a
        // zero distance before the division.
        knobPx_ = glm::length(d) <= step ? basePx_ : knobPx_ + d * (step / glm::length(d));
        backlightAngle_ = 0.0f;
    }
    if (AutoHoldMode() == AutoHoldType::InPoint) UpdateHoldPoint(p);
}

void JoystickController::FollowBase(glm::vec2 p) {
    const glm::vec2 anchor = AnchorPx();
    // Once at the anchor the base stays there for the rest of the touch.
    if (basePx_ == anchor) return;
    const float r = StickRadiusPx();
    const glm::vec2 off = p - basePx_;
    const float dist = glm::length(off);
    if (!(dist > FollowDistanceRadii * r)) return;
    // Only the pull beyond the follow distance counts: at 300 px with a limit of 250, the excess
    // is 50 px along the same direction.
    glm::vec2 excess = off * ((dist - FollowDistanceRadii * r) / dist);
    const glm::vec2 toAnchor = anchor - basePx_;
    const float angle = std::abs(SignedAngle(excess, toAnchor));
    if (!(angle < FollowAngle)) return;
    // Only the part of the pull that points at the anchor, and never past it.
    const float limit = std::cos(angle / RadToDeg) * glm::length(toAnchor);
    if (glm::length(excess) > limit) excess = glm::normalize(excess) * limit;
    // The clamp keeps a long frame from moving the base by more than the whole excess.
    basePx_ += excess * std::clamp(JoystickFollowSpeed * dt_, 0.0f, 1.0f);
}

void JoystickController::UpdateHoldPoint(glm::vec2 p) {
    if (autoRun_ && retouchOutside_) {
        // While a touch from outside has not reached the base circle, auto-run is left alone;
        // after that the usual test decides.
        if (glm::length(p - basePx_) > fullRadiusPx_) return;
        retouchOutside_ = false;
    }
    // With the finger exactly on the base there is no direction to cast, so the earlier hold point
    // and time are kept.
    if (p != basePx_ && outer_ && inner_) {
        const glm::vec2 anchor = AnchorPx();
        const glm::vec2 base = basePx_ - anchor;
        glm::vec2 hit{0.0f};
        // The areas are centred on the anchor, so the ray runs in anchor coordinates, from the
        // base through the finger to the outer outline. A base outside the inner area finds no
        // hold point.
        holdPointFound_ = inner_->Contains(base.x, base.y) && outer_->TryRaycast(base, p - basePx_, 8, hit);
        if (holdPointFound_) holdPointPx_ = hit + anchor;
        const glm::vec2 rel = p - anchor;
        if (holdPointFound_ && !outer_->Contains(rel.x, rel.y)) {
            // The clock starts when the finger first crosses the outline and is not restarted
            // while it stays out; coming back inside clears it.
            if (!autoRun_ && outsideTime_ < 0.0) outsideTime_ = now_;
        } else {
            outsideTime_ = -1.0;
        }
    }
    // Serves both ways: it turns auto-run on after a long enough hold outside, and off again once
    // the time has been cleared.
    SetAutoRun(outsideTime_ >= 0.0 && now_ - outsideTime_ >= AutoRunHoldTime - 1e-9);
}

void JoystickController::SetAutoRun(bool on) {
    // Feedback and the usage mark should come once per change, though this is called on each drag.
    if (on == autoRun_) return;
    autoRun_ = on;
    if (on) {
        if (hooks_.haptic) hooks_.haptic(2);
        arrowShown_ = true;
        if (hooks_.markAutoRunUsed) hooks_.markAutoRunUsed();
    } else {
        arrowShown_ = false;
        // A stale outside time would turn auto-run back on at the next touch.
        outsideTime_ = -1.0;
        retouchTime_ = -1.0;
    }
}

// TrackSwipe comes first, so a release after the swipe window restarts the tracking and no longer
// counts as a swipe.
void JoystickController::Release(glm::vec2 p, bool countTap) {
    TrackSwipe(p);
    if (IsSwipe(p)) {
        if (hooks_.clearTaps) hooks_.clearTaps();
        const glm::vec2 d = p - swipeStartPx_;
        // Listeners get the squared length in pixels: a swipe of 30 by 40 is reported as 2500.
        Swiped.Raise(glm::dot(d, d));
    } else if (countTap) {
        const glm::vec2 d = p - lastTouchStartPx_;
        if (glm::dot(d, d) <= TapDistanceSqrPx && hooks_.registerTap) hooks_.registerTap(p);
    }
    if (autoRun_) {
        // The grace period is over or there was none, so the finger leaves auto-run running:
        // value_ is kept and only the base returns. A touch lifted within the grace period instead
        // stops auto-run below.
        if (retouchTime_ < 0.0) {
            ResetPosition();
            return;
        }
        SetAutoRun(false);
    }
    value_ = unclamped_ = glm::vec2(0.0f);
    backlightAngle_ = 0.0f;
    knobPx_ = basePx_;
    held_ = medium_ = full_ = false;
    releaseTimer_ = 0.0f;
    outsideTime_ = -1.0;
    holdPointFound_ = false;
    ResetPosition();
    // ResetPosition has moved the base, so the knob must be centred on it again.
    knobPx_ = basePx_;
}

void JoystickController::TrackSwipe(glm::vec2 p) {
    const float r = StickRadiusPx();
    if (swipeActive_ && now_ - swipeStartTime_ < SwipeWindow) {
        const float moved = glm::length(p - swipeSamplePx_);
        // Samples are taken after enough movement, or once per frame for a resting finger. The
        // frame test makes the second call in the same press do nothing.
        if (moved > SwipeSampleRadii * r || (moved == 0.0f && frame_ != swipeSampleFrame_)) {
            if (moved > 0.0f &&
                std::abs(SignedAngle(swipeSamplePx_ - swipeStartPx_, p - swipeSamplePx_)) > SwipeAngleThreshold) {
                // A sharp turn ends the gesture. The next call starts tracking again, but with a
                // finger already tracked it is not allowed to become a swipe.
                swipeActive_ = false;
            }
            swipeSamplePx_ = p;
            swipeSampleTime_ = now_;
            swipeSampleFrame_ = frame_;
        }
        return;
    }
    swipeActive_ = true;
    swipeAllowed_ = !autoRun_ && trackedFinger_ == -1;
    swipeStartPx_ = swipeSamplePx_ = p;
    swipeStartTime_ = swipeSampleTime_ = now_;
    swipeSampleFrame_ = frame_;
}

bool JoystickController::IsSwipe(glm::vec2 p) {
    const bool was = swipeAllowed_ && swipeActive_;
    // Asking uses up the gesture, so the next touch starts a new one.
    swipeActive_ = false;
    if (!was) return false;
    const glm::vec2 d = p - swipeStartPx_;
    // Mostly horizontal swipes may be shorter: if 120 px are needed vertically, 100 px are enough
    // sideways.
    const float c = std::abs(d.x) > std::abs(d.y) ? 1.2f : 1.0f;
    return glm::length(d) >= SwipeLengthRadii * StickRadiusPx() / c;
}

void JoystickController::ResetInput() {
    // Has to come first, because Release returns early while auto-run is on and would keep the
    // stick's value.
    SetAutoRun(false);
    Release(glm::vec2(0.0f), false);
    trackedFinger_ = -1;
    backlightAngle_ = 0.0f;
    releaseTimer_ = 0.0f;
}

void JoystickController::SetEnabled(bool enable, bool animate) {
    const bool alive = hooks_.localPlayerAlive && hooks_.localPlayerAlive();
    const std::optional<bool> running = hooks_.matchRunning ? hooks_.matchRunning() : std::nullopt;
    // An unknown match state counts as running, but a missing player hook counts as not alive, so
    // enabling then has no effect.
    const bool state = enable && alive && running.value_or(true);
    if (state == enabled_) {
        // An already disabled stick is still hidden when no animation is asked for.
        if (!enable && !animate) visualRootActive_ = false;
        return;
    }
    enabled_ = state;
    if (!state) {
        ResetInput();
    } else {
        visualRootActive_ = true;
    }
    if (animate) lastTween_ = state ? "tweener" : "disableTweener";
}

void JoystickController::UpdateAppearance() {
    if (autoRun_) arrowAngle_ = StickAngle(value_);
    const float r = StickRadiusPx();
    markerShown_ = AutoHoldMode() == AutoHoldType::InPoint && !autoRun_ && trackedFinger_ != -1 && holdPointFound_;
    if (markerShown_) {
        const float d = glm::length(holdPointPx_ - basePx_);
        const float span = 0.92f * d - 0.7f * d;
        // The marker fades in as the finger nears the hold point: with that point 100 px away, 70
        // px gives 0, 81 px gives 0.5 and 92 px gives 1.
        markerOpacity_ = span > 0.0f ? std::clamp((glm::length(unclamped_) * r - 0.7f * d) / span, 0.0f, 1.0f) : 0.0f;
    }
    const bool underTarget = hooks_.anyTargetUnder && hooks_.anyTargetUnder(basePx_, fullRadiusPx_);
    // Fades at 2 per second, so going from 1 to 0.3 over a target takes 0.35 seconds.
    opacity_ = MoveTowards(opacity_, underTarget ? 0.3f : 1.0f, 2.0f * dt_);
    knobOpacity_ = MoveTowards(knobOpacity_, IsInputAcive() ? 1.0f : ButtonAlpha, 2.0f * dt_);
}

}  // namespace Quillory::Match
