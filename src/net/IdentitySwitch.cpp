/*
 * Keeps a proposed identity and a one-shot request flag in the world's statics. The two are
 * independent: taking the request leaves the proposed pair in place.
 */
#include "net/IdentitySwitch.h"

#include "platform/engine/World.h"

namespace Quillory {

IdentitySwitch::Statics& IdentitySwitch::S() { return Engine::World::Current().Statics<IdentitySwitch>(); }

void IdentitySwitch::Request() { S().requested = true; }
bool IdentitySwitch::IsRequested() { return S().requested; }
bool IdentitySwitch::Take() {
    const bool was = S().requested;
    S().requested = false;
    return was;
}
// Overwrites both values together, so passing nullopt twice clears the proposal.
void IdentitySwitch::SetProposed(std::optional<std::string> playerId, std::optional<std::string> secret) {
    S().playerId = std::move(playerId);
    S().secret = std::move(secret);
}
const std::optional<std::string>& IdentitySwitch::PlayerId() { return S().playerId; }
const std::optional<std::string>& IdentitySwitch::Secret() { return S().secret; }
bool IdentitySwitch::HasProposed() {
    // An id without a secret, or an empty string in either, does not count.
    return S().playerId && !S().playerId->empty() && S().secret && !S().secret->empty();
}

}  // namespace Quillory
