/*
 * Shows the banner and runs it from a coroutine. Show opens it, switches the joystick off, counts
 * the showing and starts Countdown, which updates the label each second, asks the handler for the
 * teleport on the way and finally swaps the waiting button for the accept button. PressAccept
 * closes the banner and switches the joystick on again. Clicks arrive as method names through
 * InvokeClick.
 */
#include "tutorial/TutorialSpamBannerUI.h"

#include <string>

#include "core/singletons/CoroutineRunner.h"
#include "match/controls/joystick/JoystickInput.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/tween/UITweener.h"
#include "platform/ui/Label.h"
#include "tutorial/TutorialGeniusPlayerHandler.h"
#include "tutorial/TutorialHintReport.h"

namespace Quillory {

namespace {
// A reference that yields no object is skipped, so the rest of the banner still works without that
// part.
void SetActive(const Engine::Ref<Engine::GameObject>& go, bool on) {
    if (auto* g = go.Get()) g->SetActive(on);
}
// Rewound first, so the tween plays from its start on each banner and not from where the last run
// ended.
void Replay(const Engine::Ref<Tweening::UITweener>& tween) {
    if (auto* t = tween.Get()) {
        t->ResetToBeginning();
        t->PlayForward();
    }
}
void SetJoystick(bool on) {
    if (auto* joystick = Match::JoystickInput::Instance()) joystick->Joystick().SetEnabled(on, on);
}
}  // namespace

void TutorialSpamBannerUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<TutorialSpamBannerUI>("TutorialSpamBannerUI")
        .Reference("device", &TutorialSpamBannerUI::device)
        .Reference("bannerContainer", &TutorialSpamBannerUI::bannerContainer)
        .Reference("bannerWindow", &TutorialSpamBannerUI::bannerWindow)
        .Reference("backgroundTweenColorShow", &TutorialSpamBannerUI::backgroundTweenColorShow)
        .Reference("backgroundTweenColorHide", &TutorialSpamBannerUI::backgroundTweenColorHide)
        .Reference("preAcceptButtonCooldownLabel", &TutorialSpamBannerUI::preAcceptButtonCooldownLabel)
        .Reference("preAcceptButtonUI", &TutorialSpamBannerUI::preAcceptButtonUI)
        .Reference("acceptButtonUI", &TutorialSpamBannerUI::acceptButtonUI);
}

// Reads the key that Show counts under; 0 until a banner has been counted.
int32_t TutorialSpamBannerUI::ShownCount() { return Engine::PlayerPrefs::Current().GetInt(kShownCountKey, 0); }

void TutorialSpamBannerUI::Show() {
    // A banner that is already open is neither counted again nor given a new countdown.
    if (shown_) return;
    shown_ = true;
    SetActive(bannerContainer, true);
    SetActive(bannerWindow, true);
    // The accept button stays hidden until the countdown ends, by which time the teleport has been
    // requested.
    SetActive(acceptButtonUI, false);
    SetActive(preAcceptButtonUI, true);
    Replay(backgroundTweenColorShow);
    if (auto* joystick = Match::JoystickInput::Instance()) joystick->Joystick().SetEnabled(false, false);
    TutorialHintReport::CountShown(kShownCountKey, 0);
    // HideBanner clears shown_ without ending the coroutine, so an earlier countdown may still be
    // running; two at once would both write the label and both ask for a teleport.
    if (countdown_) StopCoroutine(countdown_);
    countdown_ = StartCoroutine(Countdown());
}

Engine::Routine TutorialSpamBannerUI::Countdown() {
    // The label shows 4, 3, 2 and 1 for a second each. The teleport is requested as 2 comes up,
    // about two seconds in, and the accept button follows after about four.
    for (int32_t left = kCountdownStart; left >= 1; --left) {
        if (left == kTeleportAt) {
            if (auto* handler = TutorialGeniusPlayerHandler::Instance()) handler->Teleport();
        }
        if (auto* label = preAcceptButtonCooldownLabel.Get()) label->SetText(std::to_string(left));
        co_await ::Core::CoroutineRunner::GetWait(1.0f);
    }
    SetActive(acceptButtonUI, true);
    SetActive(preAcceptButtonUI, false);
    // Cleared so that the next Show does not stop a routine that has already ended.
    countdown_ = Engine::RoutineHandle();
}

void TutorialSpamBannerUI::PressAccept() {
    shown_ = false;
    SetActive(bannerWindow, false);
    SetActive(bannerContainer, false);
    if (auto* particles = device.Get()) particles->Stop(true);
    Replay(backgroundTweenColorHide);
    SetJoystick(true);
}

// Names are compared as text, so renaming a method does not change what a click must send; false
// reports a name not handled here.
bool TutorialSpamBannerUI::InvokeClick(std::string_view method) {
    if (method == "PressAccept") PressAccept();
    else if (method == "HideBanner") HideBanner();
    else return false;
    return true;
}

// Clears shown_ so that the next Show is accepted; switching the joystick on is left to
// PressAccept.
void TutorialSpamBannerUI::HideBanner() {
    SetActive(bannerContainer, false);
    shown_ = false;
}

}  // namespace Quillory
