/*
 * Works out how the platform account's binding stands and words it as one line. Reading goes from
 * the sign-in state to the server's answer and then to the bound id, so each test can rely on the
 * ones before it.
 */
#include "bootstrap/PlatformBindingReport.h"

#include "net/social/SocialAccountBinding.h"
#include "net/social/SocialAuthenticator.h"
#include "progress/slots/base/MyPlayerInfo.h"

namespace Bootstrap {

PlatformBindingReport::Outcome PlatformBindingReport::Read() {
    if (!Quillory::SocialAuthenticator::IsAuthenticated()) return Outcome::NotSignedIn;
    const auto* binding = Quillory::SocialAccountBinding::InstanceOrNull();
    if (!binding || !binding->BindedId()) return Outcome::Pending;
    const std::string& bound = *binding->BindedId();
    // An empty id is an answer, "no player", while an optional without a value means that no
    // answer came. The Pending test must therefore come first.
    if (bound.empty()) return Outcome::NotBound;
    return bound == Quillory::MyPlayerInfo::PlayerId() ? Outcome::Bound : Outcome::BoundToOther;
}

std::string PlatformBindingReport::Describe(Outcome outcome) {
    const std::string account = Quillory::SocialAuthenticator::PlayerSocialId();
    switch (outcome) {
        case Outcome::NotSignedIn: return "not signed in to the platform";
        case Outcome::Pending: return "error: the game server gave no binding answer for " + account;
        case Outcome::NotBound: return account + " is not bound to a player";
        case Outcome::Bound: return account + " bound to this player";
        case Outcome::BoundToOther: {
            // The binding is looked up again here because the outcome carries no id; without one
            // the brackets stay empty.
            const auto* binding = Quillory::SocialAccountBinding::InstanceOrNull();
            const std::string other = binding ? binding->BindedId().value_or(std::string()) : std::string();
            return account + " already bound to another player (" + other + ")";
        }
    }
    // Reached only by a value outside the enumerators, as each case returns.
    return {};
}

}  // namespace Bootstrap
