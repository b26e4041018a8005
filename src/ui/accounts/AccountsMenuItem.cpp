/*
 * Keeps one platform's account entry in step with the sign-in and binding data and handles its
 * clicks. Refresh polls the shared binding, authenticator and tracker, has ChooseState pick a
 * state, and pushes the result to the objects, buttons and labels; Update repeats that and then
 * sets the binding buttons. A binding click while signed in opens a choice at once; while signed
 * out it subscribes to the sign-in event, starts the sign-in and leaves the decision to a
 * coroutine. authenticatedToken_ holds that one subscription, with 0 meaning none.
 */
#include "ui/accounts/AccountsMenuItem.h"

#include "core/settings/Defs.h"
#include "net/AuthorizationManager.h"
#include "net/social/SocialAccountBinding.h"
#include "net/social/SocialAuthenticator.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/services/PlatformSignIn.h"
#include "ui/RefList.h"
#include "ui/accounts/AccountsNeighbours.h"
#include "ui/accounts/PlatformIds.h"
#include "ui/accounts/PreviousSocialIdTracker.h"

namespace Quillory::UI {

// Signed in, the bound id is compared with the player's current id; signed out, with the
// remembered one. With socialId "A" and playerSocialId "B", a signed-in player gets
// LoggedIdMisbinded, while a signed-out one whose remembered id is "A" gets
// LoggedIdCorrectlyBinded.
AccountsMenuItem::State AccountsMenuItem::ChooseState(bool signedIn, const std::optional<std::string>& socialId,
                                                      const std::string& playerSocialId,
                                                      const std::string& rememberedSocialId) {
    // An unknown id and an empty one count alike. The next two returns use up both cases, so the
    // later dereferences of socialId are reached only when it holds a value.
    const bool none = !socialId || socialId->empty();
    if (!signedIn && none) return State::NotLoggedNoIdBinding;
    if (signedIn && none) return State::LoggedInNotBinded;
    if (signedIn && *socialId == playerSocialId) return State::LoggedIdCorrectlyBinded;
    if (!signedIn && *socialId == rememberedSocialId) return State::LoggedIdCorrectlyBinded;
    return State::LoggedIdMisbinded;
}

std::string AccountsMenuItem::SocialName() { return Services::PlatformSignIn::Current().UserName(); }

void AccountsMenuItem::Authenticate() {
    if (PlatformIds::IsAndroid()) {
        if (AccountsNeighbours::Current().IsAmazon()) SocialAuthenticator::Authenticate();
        else SocialAuthenticator::AuthenticateForce();
        return;
    }
    AccountsNeighbours::Current().OpenWindow(kWarningPath);
}

void AccountsMenuItem::OnEnable() { Refresh(); }

void AccountsMenuItem::Update() {
    Refresh();
    UpdateBindingButtons();
}

void AccountsMenuItem::OnDisable() {
    // The callback captures this, so it must not stay subscribed once the item is disabled.
    if (authenticatedToken_) SocialAuthenticator::RemoveAuthenticated(authenticatedToken_);
    authenticatedToken_ = 0;
}

void AccountsMenuItem::Refresh() {
    auto& binding = SocialAccountBinding::Instance();
    const bool signedIn = SocialAuthenticator::IsAuthenticated();
    auto& tracker = PreviousSocialIdTracker::Instance();
    state = ChooseState(signedIn, binding.SocialId(), SocialAuthenticator::PlayerSocialId(), tracker.RememberedSocialId());
    if (Core::Defs::IsOfflineMode()) notSignedInButtonsEnabled = false;
    socialNameLabel = signedIn ? SocialName() : tracker.RememberedSocialName();
    const std::pair<const Engine::Ref<Engine::GameObject>*, State> objects[] = {
        {&_notLoggedNoIdBinding, State::NotLoggedNoIdBinding},
        {&_loggedIdCorrectlyBinded, State::LoggedIdCorrectlyBinded},
        {&_loggedIdMisbinded, State::LoggedIdMisbinded},
        {&_loggedInNotBinded, State::LoggedInNotBinded},
    };
    for (const auto& [object, shownIn] : objects) {
        // Refresh runs on each update, so SetActive is called only on a mismatch; unset references
        // are skipped.
        if (Engine::GameObject* go = object->Get(); go && go->activeSelf() != (shownIn == state)) go->SetActive(shownIn == state);
    }
    if (!notSignedInButtonsEnabled) {
        for (const auto& b : _notSignedInButtons) {
            if (Gui::Button* button = b.Get()) button->SetIsEnabled(false);
        }
    }
    for (const auto& l : _socialNameLabels) {
        if (Gui::Label* label = l.Get()) label->SetText(socialNameLabel);
    }
}

void AccountsMenuItem::UpdateBindingButtons() {
    const bool blocked = BindingBlocked(SocialAccountBinding::Instance().SocialId(), Core::Defs::IsOfflineMode());
    bindingButtonsEnabled = !blocked;
    for (const auto& b : _buttonsWithHandlerUpdateBindingClick) {
        Gui::Button* button = b.Get();
        // True when the button contradicts blocked: an enabled button with blocked true gets
        // disabled, a disabled one with blocked false gets enabled, and the rest are left alone.
        if (button && (button->state() != Gui::Button::State::Disabled) == blocked) button->SetIsEnabled(!blocked);
    }
}

void AccountsMenuItem::U_UpdateBindingClick() {
    auto& binding = SocialAccountBinding::Instance();
    if (!binding.SocialId()) return;
    auto& n = AccountsNeighbours::Current();
    if (SocialAuthenticator::IsAuthenticated()) {
        const std::string local = n.LocalPlayerId();
        // Only a known, non-empty bound id that differs from the local one leads to the progress
        // choice; an unknown, empty or equal id goes on to the new game window.
        if (binding.BindedId() && !binding.BindedId()->empty() && *binding.BindedId() != local) {
            if (n.startProgressChoice) {
                n.startProgressChoice(local, *binding.BindedId(), [] {
                    // The binding is read again when the player chooses, since it may have changed
                    // by then; credentials are set only if both id and hash are known.
                    auto& b = SocialAccountBinding::Instance();
                    if (!b.BindedId() || !b.BindedHash()) return;
                    AuthorizationManager::Instance().SetCredentials(*b.BindedId(), *b.BindedHash());
                });
            }
            return;
        }
        ++startNewGameOpened;
        n.OpenWindow(kStartNewGamePath);
        return;
    }
    // Dropping an earlier click's subscription leaves one handler after repeated clicks.
    // Subscribing comes before Authenticate so that a sign-in completing within the call is still
    // heard.
    if (authenticatedToken_) SocialAuthenticator::RemoveAuthenticated(authenticatedToken_);
    authenticatedToken_ = SocialAuthenticator::AddAuthenticated([this] { OnAuthenticated(); });
    Authenticate();
}

void AccountsMenuItem::OnAuthenticated() {
    // Makes the handler one-shot: later sign-ins start no further coroutine until the next binding
    // click.
    SocialAuthenticator::RemoveAuthenticated(authenticatedToken_);
    authenticatedToken_ = 0;
    StartCoroutine(AfterAuthenticated());
}

Engine::Routine AccountsMenuItem::AfterAuthenticated() {
    co_await Engine::WaitUntil([] { return SocialAccountBinding::Instance().SocialId().has_value(); });
    // An empty id also ends this wait; the condition below needs it to tell an empty id from an
    // unknown one.
    co_await Engine::WaitUntil([] { return SocialAccountBinding::Instance().BindedId().has_value(); });
    auto& binding = SocialAccountBinding::Instance();
    const std::string playerSocialId = SocialAuthenticator::PlayerSocialId();
    // Checked afresh because the state can change during the waits. SocialId "A", player id "B"
    // and an empty BindedId open the window; a BindedId of "7" does not.
    if (SocialAuthenticator::IsAuthenticated() && binding.SocialId() && *binding.SocialId() != playerSocialId &&
        !binding.SocialId()->empty() && binding.BindedId() && binding.BindedId()->empty()) {
        ++startNewGameOpened;
        AccountsNeighbours::Current().OpenWindow(kStartNewGamePath);
    }
}

void AccountsMenuItem::U_InfoClick() { AccountsNeighbours::Current().OpenWindow(kInfoPath); }
void AccountsMenuItem::U_AlreadyBindedClick() { AccountsNeighbours::Current().OpenWindow(kAlreadyBindedPath); }

bool AccountsMenuItem::InvokeClick(std::string_view method) {
    if (method == "U_UpdateBindingClick") U_UpdateBindingClick();
    else if (method == "U_Authenticate") U_Authenticate();
    else if (method == "U_InfoClick") U_InfoClick();
    else if (method == "U_AlreadyBindedClick") U_AlreadyBindedClick();
    else return false;
    return true;
}

void AccountsMenuItem::Register(Engine::ComponentRegistry& registry) {
    registry.Register<AccountsMenuItem>("AccountsMenuItem")
        .Reference("_notLoggedNoIdBinding", &AccountsMenuItem::_notLoggedNoIdBinding)
        .Reference("_loggedIdCorrectlyBinded", &AccountsMenuItem::_loggedIdCorrectlyBinded)
        .Reference("_loggedIdMisbinded", &AccountsMenuItem::_loggedIdMisbinded)
        .Reference("_loggedInNotBinded", &AccountsMenuItem::_loggedInNotBinded)
        .Setter("_notSignedInButtons", RefList(&AccountsMenuItem::_notSignedInButtons))
        .Setter("_buttonsWithHandlerUpdateBindingClick", RefList(&AccountsMenuItem::_buttonsWithHandlerUpdateBindingClick))
        .Setter("_socialNameLabels", RefList(&AccountsMenuItem::_socialNameLabels));
}

}  // namespace Quillory::UI
