/*
 * Works out what the account section of a player profile shows and carries out its sign-in and
 * sign-out actions. Refresh turns the authentication and binding state into display flags, while
 * the two actions choose a service by platform.
 */
#include "ui/accounts/AccountsInPlayerProfile.h"

#include "core/platform/StorePlatform.h"
#include "net/social/EditorGameCenter.h"
#include "net/social/GpgFacade.h"
#include "net/social/SocialAccountBinding.h"
#include "net/social/SocialAuthenticator.h"
#include "platform/engine/ComponentRegistry.h"
#include "ui/accounts/AccountsMenuItem.h"
#include "ui/accounts/AccountsNeighbours.h"
#include "ui/accounts/PlatformIds.h"

namespace Quillory::UI {

void AccountsInPlayerProfile::Refresh() {
    // Clears the visibility flags so that each branch sets only what it shows; signedInName and
    // signInButtonEnabled keep their old values until a branch writes them.
    signedInButtonShown = signInButtonShown = warningShown = signOutShown = false;
    const bool ios = PlatformIds::IsIos();
    auto& binding = SocialAccountBinding::Instance();
    if (SocialAuthenticator::IsAuthenticated()) {
        // Both ids are required. Authenticated with one missing, the sign-in button appears but is
        // disabled.
        if (binding.SocialId() && binding.BindedId()) {
            signedInButtonShown = true;
            signedInName = AccountsMenuItem::SocialName();
            signOutShown = !ios;
            // Raised once on either path through Refresh, here before the early return and
            // otherwise at the end.
            ++repositions;
            return;
        }
        signInButtonShown = true;
        signInButtonEnabled = false;
    } else {
        warningShown = !ios;
        signInButtonShown = true;
        signInButtonEnabled = true;
    }
    ++repositions;
}

// On Android the IsAmazon() check picks the ordinary or the forced call. IPhonePlayer opens a
// window instead of authenticating, and other platforms do nothing.
void AccountsInPlayerProfile::U_Authenticate() {
    if (PlatformIds::IsAndroid()) {
        if (AccountsNeighbours::Current().IsAmazon()) SocialAuthenticator::Authenticate();
        else SocialAuthenticator::AuthenticateForce();
    } else if (PlatformIds::Current() == PlatformIds::IPhonePlayer) {
        AccountsNeighbours::Current().OpenWindow(kWarningPath);
    }
}

void AccountsInPlayerProfile::U_SignOut() {
    // The editor test comes first, so an editor session logs out of EditorGameCenter even if
    // IsAndroid() is true.
    if (Core::StorePlatform::IsEditor()) EditorGameCenter::Instance().Logout();
    else if (PlatformIds::IsAndroid()) GpgFacade::Instance().SignOut();
}

void AccountsInPlayerProfile::Register(Engine::ComponentRegistry& registry) {
    registry.Register<AccountsInPlayerProfile>("AccountsInPlayerProfile");
}

}  // namespace Quillory::UI
