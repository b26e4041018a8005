#include "ui/accounts/NotAuthnticatedWarningInLobby.h"

#include "net/social/SocialAuthenticator.h"

namespace Quillory::UI {

void NotAuthnticatedWarningInLobby::Refresh() { warningShown = !SocialAuthenticator::IsAuthenticated(); }

}  // namespace Quillory::UI
