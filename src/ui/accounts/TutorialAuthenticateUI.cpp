/*
 * Handles the two buttons of a sign-in prompt: one starts a sign-in on Android and closes the
 * prompt, the other just closes it. Clicks arrive as method names through InvokeClick, which
 * returns false for a name it does not know. Closing destroys the whole object the component sits
 * on.
 */
#include "ui/accounts/TutorialAuthenticateUI.h"

#include "net/social/SocialAuthenticator.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "ui/accounts/AccountsNeighbours.h"
#include "ui/accounts/PlatformIds.h"

namespace Quillory::UI {

void TutorialAuthenticateUI::U_Authnticate() {
    if (PlatformIds::IsAndroid()) {
        if (AccountsNeighbours::Current().IsAmazon()) SocialAuthenticator::Authenticate();
        else SocialAuthenticator::AuthenticateForce();
    }
    world()->Destroy(gameObject());
}

void TutorialAuthenticateUI::U_Later() { world()->Destroy(gameObject()); }

bool TutorialAuthenticateUI::InvokeClick(std::string_view method) {
    if (method == "U_Authnticate") U_Authnticate();
    else if (method == "U_Later") U_Later();
    else return false;
    return true;
}

void TutorialAuthenticateUI::Register(Engine::ComponentRegistry& registry) {
    registry.Register<TutorialAuthenticateUI>("TutorialAuthenticateUI");
}

}  // namespace Quillory::UI
