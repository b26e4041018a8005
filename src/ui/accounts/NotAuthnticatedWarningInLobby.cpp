/*
 * Recomputes the warning flag from the sign-in state on enable and on update, so it follows
 * sign-ins and sign-outs without an event subscription.
 */
#include "ui/accounts/NotAuthnticatedWarningInLobby.h"

#include "net/social/SocialAuthenticator.h"
#include "platform/engine/ComponentRegistry.h"

namespace Quillory::UI {

void NotAuthnticatedWarningInLobby::Refresh() { warningShown = !SocialAuthenticator::IsAuthenticated(); }

void NotAuthnticatedWarningInLobby::Register(Engine::ComponentRegistry& registry) {
    registry.Register<NotAuthnticatedWarningInLobby>("NotAuthnticatedWarningInLobby");
}

}  // namespace Quillory::UI
