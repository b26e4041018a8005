#include "net/AuthorizationState.h"

#include "platform/engine/World.h"

namespace Quillory {

AuthorizationState& AuthorizationState::Current() { return Engine::World::Current().Get<AuthorizationState>(); }

void AuthorizationState::EnterAuthorized() {
    authorized_ = true;
    Authorized.Raise();
}

void AuthorizationState::Leave() {
    if (!authorized_) return;
    authorized_ = false;
    Deauthorized.Raise();
}

}  // namespace Quillory
