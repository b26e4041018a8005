#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>
#include <glm/vec2.hpp>

#include "match/controls/geometry/CompoundSuperellipse.h"
#include "platform/engine/Event.h"
#include "platform/input/Input.h"

namespace Quillory::Match {

enum class AutoHoldType : int32_t { Disabled = 0, InPoint = 1 };

// The floating movement stick. Two unit systems meet here and are kept apart by name:
// "Px" values are screen units (touch points, radii), "Ui" values interface units (widget sizes,
// the stored home position); the screen factor turns the second into the first.
class JoystickController {
public:
    struct Statics {
        JoystickController* instance = nullptr;
    };

    // What the screen and the stored layout give; read once at start.
    struct Layout {
        float screenWidthPx = 1080.0f;
        float screenHeightPx = 1920.0f;
        float screenFactor = 1.0f;  // interface units to screen units
        float substrateWidthUi = 400.0f;
        float storedScale = 0.5f;  // "J_button_scale"
        glm::vec2 homeUi{0.0f, -543.0f};  // "J_button_pos_x" / "J_button_pos_y"
        bool hasWidgetContent = true;
        // The stored layout (its defaults depend on the screen's aspect), the screen from Engine::Screen.
        static Layout FromSettings(float screenFactor, float substrateWidthUi);
    };

    // The world around the stick: interface zones, the tap hint, haptics, the player and the mode.
    struct Hooks {
        std::function<bool(glm::vec2)> isOnInterfaceZone;  // UITouchManager zones
        std::function<bool(glm::vec2)> registerMobTap;     // records a tap on a mob; true when on one
        std::function<void(glm::vec2)> registerTap;
        std::function<void(bool)> setTapsWithoutTarget;
        std::function<void()> clearTaps;
        std::function<void(int32_t)> haptic;  // TapticImpacter strength
        std::function<bool()> autorunSetting; // "s_autorun_enabled"
        std::function<void()> markAutoRunUsed;  // the match's auto-run analytics flag
        std::function<bool(glm::vec2 basePx, float radiusPx)> anyTargetUnder;
        std::function<bool()> localPlayerAlive;
        std::function<std::optional<bool>()> matchRunning;  // empty: no game mode controller
        // Interface-local home position to screen; identity about the screen centre when unset.
        std::function<glm::vec2(glm::vec2)> uiToScreen;
    };

    static constexpr float ButtonBorderInitialThreshold = 70.0f;
    static constexpr float ReturnCenterPartSpeed = 35.0f;
    static constexpr float ButtonAlpha = 0.5f;
    static constexpr float JoystickFollowSpeed = 5.0f;
    static constexpr float SwipeAngleThreshold = 30.0f;
    static constexpr float HeldThreshold = 0.25f;
    static constexpr float MediumThreshold = 0.4f;
    static constexpr float FullThresholdValue = 0.65f;
    static constexpr double ReleaseDelay = 0.15;
    static constexpr double AutoRunHoldTime = 0.1;
    static constexpr double RetouchGraceTime = 0.12;
    static constexpr float RetouchGraceRadii = 0.2f;
    static constexpr double SwipeWindow = 0.2;
    static constexpr float SwipeSampleRadii = 0.1f;
    static constexpr float SwipeLengthRadii = 0.8f;
    static constexpr float FollowDistanceRadii = 1.2f;
    static constexpr float FollowAngle = 70.0f;
    static constexpr float TapDistanceSqrPx = 500.0f;
    static constexpr float AnchorHeightUi = 270.0f;

    explicit JoystickController(Hooks hooks);
    ~JoystickController();
    JoystickController(const JoystickController&) = delete;
    JoystickController& operator=(const JoystickController&) = delete;

    static JoystickController* instance();

    // Layout, areas, instance; the permission to auto-run is decided here once.
    void Start(const Layout& layout, bool firstStepsTutorial, int32_t battlesCount);
    // One frame: the touches polled this frame, the game time and the frame time.
    void Update(const std::vector<Platform::Touch>& touches, double now, float dt);

    // Match and player events (subscribed by the match scene once the local player spawned).
    void OnLocalPlayerSpawned() { SetEnabled(false, false); }
    void OnMatchStarted() { SetEnabled(true, true); }
    void OnMatchFinished() { SetEnabled(false, true); }
    void OnKilled() { SetEnabled(false, false); }
    void OnRespawned();

    // Read by the player controller, the floor cursor and the tutorial.
    glm::vec2 value() const;
    glm::vec2 UnclampedValue() const;
    glm::vec2 Direction() const { return enabled_ ? unclamped_ : glm::vec2(0.0f); }
    bool IsHeld() const { return held_ || autoRun_; }
    bool IsPushedMedium() const { return medium_ || autoRun_; }
    bool IsPushedFull() const { return full_ || autoRun_; }
    bool IsAutoHold() const { return autoRun_; }
    bool IsEnabled() const { return enabled_; }
    bool IsInputAcive() const { return autoRun_ || trackedFinger_ != -1; }
    bool IsInputRealAcive() const { return trackedFinger_ != -1; }
    float FullThreshold() const { return FullThresholdValue; }
    float Scale() const { return scale_; }
    glm::vec2 WorldPosition() const { return visualRootPx_; }
    bool IsHoldPointShown() const { return markerShown_; }
    float HoldPointDistance() const;
    float AutoHoldProgress() const { return 0.0f; }
    AutoHoldType AutoHoldMode() const;

    // The squared swipe length in screen units.
    Engine::Event<float> Swiped;

    void ResetInput();
    void SetEnabled(bool enable, bool animate);
    void SetAutoRunAllowed(bool allowed) { autoRunAllowed_ = allowed; }
    bool IsInJoystickArea(glm::vec2 screenPx) const;
    bool IsReservedTouch(glm::vec2 screenPx) const;

    // Derived measures, screen units.
    float StickRadiusPx() const;
    float FullRadiusPx() const { return fullRadiusPx_; }
    glm::vec2 AnchorPx() const;
    glm::vec2 BaseCentrePx() const { return basePx_; }
    glm::vec2 HoldPointPx() const { return holdPointPx_; }
    const Geometry::CompoundSuperellipse* OuterArea() const { return outer_ ? &*outer_ : nullptr; }
    const Geometry::CompoundSuperellipse* InnerArea() const { return inner_ ? &*inner_ : nullptr; }

    // Presentation state.
    glm::vec2 KnobPx() const { return knobPx_; }
    float BacklightAngle() const { return backlightAngle_; }
    float ArrowAngle() const { return arrowAngle_; }
    bool IsArrowShown() const { return arrowShown_; }
    bool IsVisualRootActive() const { return visualRootActive_; }
    float MarkerOpacity() const { return markerOpacity_; }
    float Opacity() const { return opacity_; }
    float KnobOpacity() const { return knobOpacity_; }
    const std::string& LastTween() const { return lastTween_; }

private:
    void ApplyLayout();
    void ResetPosition();
    void BuildAreas();
    void Press(glm::vec2 p);
    void Drag(glm::vec2 p);
    void Release(glm::vec2 p, bool countTap = true);
    void TrackSwipe(glm::vec2 p);
    bool IsSwipe(glm::vec2 p);
    void FollowBase(glm::vec2 p);
    void UpdateHoldPoint(glm::vec2 p);
    void SetAutoRun(bool on);
    void UpdateAppearance();
    float BaseHalfWidthUi() const;

    Hooks hooks_;
    Layout layout_;
    bool started_ = false;
    double now_ = 0.0;
    float dt_ = 0.0f;
    int64_t frame_ = 0;

    bool enabled_ = true;
    int32_t trackedFinger_ = -1;
    glm::vec2 basePx_{0.0f};
    glm::vec2 visualRootPx_{0.0f};
    glm::vec2 knobPx_{0.0f};
    glm::vec2 value_{0.0f};
    glm::vec2 unclamped_{0.0f};
    bool held_ = false, medium_ = false, full_ = false;
    float releaseTimer_ = 0.0f;
    float scale_ = 1.0f;
    float fullRadiusPx_ = 0.0f;

    bool autoRunAllowed_ = true;
    bool autoRun_ = false;
    glm::vec2 holdPointPx_{0.0f};
    bool holdPointFound_ = false;
    double outsideTime_ = -1.0;
    double retouchTime_ = -1.0;
    glm::vec2 retouchPx_{0.0f};
    bool retouchOutside_ = false;

    bool swipeActive_ = false;
    bool swipeAllowed_ = false;
    glm::vec2 swipeStartPx_{0.0f};
    double swipeStartTime_ = 0.0;
    glm::vec2 swipeSamplePx_{0.0f};
    double swipeSampleTime_ = 0.0;
    int64_t swipeSampleFrame_ = -1;
    glm::vec2 lastTouchStartPx_{0.0f};

    std::optional<Geometry::CompoundSuperellipse> outer_, inner_;

    float backlightAngle_ = 0.0f;
    float arrowAngle_ = 0.0f;
    bool arrowShown_ = false;
    bool visualRootActive_ = false;
    bool markerShown_ = false;
    float markerOpacity_ = 0.0f;
    float opacity_ = 1.0f;
    float knobOpacity_ = ButtonAlpha;
    std::string lastTween_;
};

}  // namespace Quillory::Match
