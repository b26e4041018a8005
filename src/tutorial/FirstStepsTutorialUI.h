#pragma once
#include <functional>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/ui/ClickTarget.h"

namespace Engine {
class ComponentRegistry;
class GameObject;
}  // namespace Engine
namespace Gui {
class Widget;
}
namespace Tweening {
class UITweener;
}

namespace Quillory {

class TutorialSpamBannerUI;

// The screen over the first-steps match: the vertical tip at the start, a finger on the joystick
// while the player should move and does not, the victory and the black background at the end, the
// spam banner, and a button that skips the tutorials back to the lobby.
class FirstStepsTutorialUI : public Engine::Behaviour, public Gui::ClickTarget {
public:
    static constexpr const char* kTemplate = "GameModesResources/FirstStepsTutorialUI";
    static constexpr float kIdleDelay = 2.0f;
    static void Register(Engine::ComponentRegistry& registry);
    // The screen of the running match; null once it is gone.
    static FirstStepsTutorialUI* Instance();
    // The running screen's banner, or null.
    static TutorialSpamBannerUI* SpamBanner();

    Engine::Ref<Gui::Widget> verticalTipPanel;
    float tipFadeTime = 3.0f;
    float tipShowTime = 3.0f;
    Engine::Ref<Engine::GameObject> victoryObj;
    Engine::Ref<Engine::GameObject> fingerObj;
    Engine::Ref<Tweening::UITweener> fingerTweener;
    Engine::Ref<Engine::GameObject> blackBGObj;
    Engine::Ref<Engine::GameObject> abilityFingerObj;
    Engine::Ref<TutorialSpamBannerUI> spamBanner;

    void ShowVerticalTip(bool showInstant, std::function<void()> callback);
    void HideVerticalTip(std::function<void()> callback);
    void EnableJoystickHint(float delay);
    void DisableJoystickHint();
    void SkipTutorial();

    bool IsJoystickHintOn() const { return hintOn_; }
    bool IsTipShowing() const { return show_.IsRunning() || fade_.IsRunning(); }
    bool InvokeClick(std::string_view method) override;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine ShowRoutine(bool showInstant);
    Engine::Routine FadeRoutine(float goal, std::function<void()> callback);

    Engine::RoutineHandle show_;
    Engine::RoutineHandle fade_;
    std::function<void()> callback_;
    bool hintOn_ = false;
    float lastMove_ = -1.0f;
    bool fingerShown_ = true;
};

}  // namespace Quillory
