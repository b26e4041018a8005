/*
 * Runs the tutorial screen: it publishes the live instance, fades the tip in and out, and shows a
 * finger over an idle joystick. ShowRoutine controls the tip's timing and starts FadeRoutine for
 * each change of alpha; show_ and fade_ hold the two routines so that a new request can stop them.
 * The joystick hint is separate: its methods only set state, and Update acts on it each frame.
 */
#include "tutorial/FirstStepsTutorialUI.h"

#include <cmath>

#include "core/scene/SceneLoader.h"
#include "core/singletons/CoroutineRunner.h"
#include "match/controls/joystick/JoystickInput.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/tween/UITweener.h"
#include "platform/ui/Widget.h"
#include "tutorial/TutorialSpamBannerUI.h"
#include "tutorial/TutorialSystem.h"

namespace Quillory {

namespace {
struct UiStatics {
    Engine::Ref<FirstStepsTutorialUI> instance;
};
// The instance lives in the current world's storage rather than in a global, so a current world is
// required.
UiStatics& S() { return Engine::World::Current().Get<UiStatics>(); }
}  // namespace

void FirstStepsTutorialUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<FirstStepsTutorialUI>("FirstStepsTutorialUI")
        .Reference("verticalTipPanel", &FirstStepsTutorialUI::verticalTipPanel)
        .Field("tipFadeTime", &FirstStepsTutorialUI::tipFadeTime)
        .Field("tipShowTime", &FirstStepsTutorialUI::tipShowTime)
        .Reference("victoryObj", &FirstStepsTutorialUI::victoryObj)
        .Reference("fingerObj", &FirstStepsTutorialUI::fingerObj)
        .Reference("fingerTweener", &FirstStepsTutorialUI::fingerTweener)
        .Reference("blackBGObj", &FirstStepsTutorialUI::blackBGObj)
        .Reference("abilityFingerObj", &FirstStepsTutorialUI::abilityFingerObj)
        .Reference("spamBanner", &FirstStepsTutorialUI::spamBanner);
}

FirstStepsTutorialUI* FirstStepsTutorialUI::Instance() { return S().instance.Get(); }

TutorialSpamBannerUI* FirstStepsTutorialUI::SpamBanner() {
    auto* screen = Instance();
    return screen ? screen->spamBanner.Get() : nullptr;
}

// The latest screen to awake becomes the instance. Alpha starts at 0 so that the first fade-in
// begins from an invisible panel.
void FirstStepsTutorialUI::Awake() {
    S().instance = this;
    if (auto* panel = verticalTipPanel.Get()) panel->SetAlpha(0.0f);
}

void FirstStepsTutorialUI::OnDestroy() {
    // A newer screen may have taken the slot already; the test keeps this one from clearing it.
    if (S().instance.Get() == this) S().instance = nullptr;
}

// The callback runs when the tip has faded out, not when it appears. With the default times that
// is about 9 seconds (3 in, 3 shown, 3 out), or about 6 with showInstant.
void FirstStepsTutorialUI::ShowVerticalTip(bool showInstant, std::function<void()> callback) {
    callback_ = std::move(callback);
    if (show_) StopCoroutine(show_);
    show_ = StartCoroutine(ShowRoutine(showInstant));
}

Engine::Routine FirstStepsTutorialUI::ShowRoutine(bool showInstant) {
    Gui::Widget* panel = verticalTipPanel.Get();
    if (!panel) co_return;
    panel->gameObject()->SetActive(true);
    if (!showInstant) {
        fade_ = StartCoroutine(FadeRoutine(1.0f, nullptr));
        // FadeRoutine resets fade_ when it ends, so the wait uses its own copy of the handle.
        const Engine::RoutineHandle fadeIn = fade_;
        co_await fadeIn;
    } else {
        panel->SetAlpha(1.0f);
    }
    co_await ::Core::CoroutineRunner::GetWait(tipShowTime);
    fade_ = StartCoroutine(FadeRoutine(0.0f, callback_));
    const Engine::RoutineHandle fadeOut = fade_;
    co_await fadeOut;
    // Looked up again because the panel may have been destroyed during the waits.
    if (auto* p = verticalTipPanel.Get()) p->gameObject()->SetActive(false);
    show_ = Engine::RoutineHandle();
}

Engine::Routine FirstStepsTutorialUI::FadeRoutine(float goal, std::function<void()> callback) {
    while (auto* panel = verticalTipPanel.Get()) {
        const float alpha = panel->alpha();
        if (std::fabs(alpha - goal) <= 0.01f) break;
        // A full fade takes tipFadeTime seconds: at 3 seconds, a frame of 0.03 moves alpha by
        // 0.01. A zero or negative time counts as one second, which avoids dividing by zero.
        const float step = Engine::Time::deltaTime() / (tipFadeTime > 0.0f ? tipFadeTime : 1.0f);
        panel->SetAlpha(goal > alpha ? std::fmin(goal, alpha + step) : std::fmax(goal, alpha - step));
        co_await Engine::NextFrame{};
    }
    if (auto* panel = verticalTipPanel.Get()) panel->SetAlpha(goal);
    // Reached even if the panel vanished during the fade, so the caller is still told.
    if (callback) callback();
    fade_ = Engine::RoutineHandle();
}

// With a null callback, the one given to ShowVerticalTip is kept and runs after this fade. show_
// is stopped too, or ShowRoutine would go on to start its own fade-out.
void FirstStepsTutorialUI::HideVerticalTip(std::function<void()> callback) {
    if (callback) callback_ = std::move(callback);
    if (show_) StopCoroutine(show_);
    if (fade_) StopCoroutine(fade_);
    show_ = Engine::RoutineHandle();
    fade_ = StartCoroutine(FadeRoutine(0.0f, callback_));
}

void FirstStepsTutorialUI::EnableJoystickHint(float delay) {
    hintOn_ = true;
    // Back-dates the last move so that the finger appears after delay instead of kIdleDelay. At
    // time 10 with a delay of 1 it becomes 9, and the 2 idle seconds are over at 11.
    lastMove_ = Engine::Time::time() - kIdleDelay + delay;
}

void FirstStepsTutorialUI::DisableJoystickHint() { hintOn_ = false; }

void FirstStepsTutorialUI::Update() {
    Engine::GameObject* finger = fingerObj.Get();
    if (!hintOn_) {
        if (finger) finger->SetActive(false);
        fingerShown_ = false;
        lastMove_ = -1.0f;
        return;
    }
    const float now = Engine::Time::time();
    auto* joystick = Match::JoystickInput::Instance();
    if (joystick && joystick->Value() != glm::vec2(0.0f)) lastMove_ = now;
    // A lastMove_ of -1 means no move is recorded, and the finger shows without waiting.
    if (lastMove_ != -1.0f && now - lastMove_ <= kIdleDelay) {
        if (finger) finger->SetActive(false);
        fingerShown_ = false;
    } else if (!fingerShown_) {
        // fingerShown_ limits this to the change from hidden to shown; otherwise the tween would
        // restart every frame.
        if (finger) finger->SetActive(true);
        if (auto* tween = fingerTweener.Get()) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
        fingerShown_ = true;
    }
    // Followed while hidden too, so the finger is already in place when it appears.
    if (finger && joystick) {
        const glm::vec2 at = joystick->Joystick().WorldPosition();
        const float scale = joystick->Joystick().Scale();
        finger->transform()->SetPosition(glm::vec3(at, 0.0f));
        finger->transform()->SetLocalScale(glm::vec3(scale));
    }
}

// Each singleton is tested separately, so a missing one does not block the other call.
void FirstStepsTutorialUI::SkipTutorial() {
    if (auto* system = TutorialSystem::Instance()) system->SkipAllTutorials();
    if (auto* loader = ::Core::SceneLoader::Instance()) loader->ForceLoadLobby();
}

// Returns false for a name it does not handle.
bool FirstStepsTutorialUI::InvokeClick(std::string_view method) {
    if (method != "SkipTutorial") return false;
    SkipTutorial();
    return true;
}

}  // namespace Quillory
