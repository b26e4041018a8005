#include "platform/services/PlatformSignIn.h"

#include <array>
#include <stdexcept>

#include "platform/crypto/Digest.h"
#include "platform/crypto/HmacSha1.h"
#include "platform/engine/World.h"

namespace Services {

namespace {
constexpr std::array<const char*, 9> kStatusNames = {"Success",       "UiSignInRequired",  "DeveloperError",
                                                     "NetworkError",  "InternalError",     "Canceled",
                                                     "AlreadyInProgress", "Failed",        "NotAuthenticated"};

std::span<const uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}
}  // namespace

const char* SignInStatusName(SignInStatus status) {
    auto i = static_cast<size_t>(status);
    return i < kStatusNames.size() ? kStatusNames[i] : "Unknown";
}

PlatformSignIn& PlatformSignIn::Current() { return Engine::World::Current().Get<PlatformSignIn>(); }

bool PlatformSignIn::IsSignedIn() const { return signedIn_ && !accountId.empty(); }
std::string PlatformSignIn::UserId() const { return IsSignedIn() ? accountId : std::string(); }
std::string PlatformSignIn::UserName() const { return IsSignedIn() ? accountName : std::string(); }

void PlatformSignIn::Authenticate(SignInInteractivity interactivity, std::function<void(SignInStatus)> callback) {
    if (failCalls) throw std::runtime_error("platform sign-in unavailable");
    requests.push_back(interactivity);
    SignInStatus status;
    if (IsSignedIn()) {
        status = SignInStatus::Success;
    } else if (interactivity == SignInInteractivity::NoPrompt) {
        status = signedInBefore_ && !accountId.empty() ? SignInStatus::Success : SignInStatus::UiSignInRequired;
    } else {
        ++prompts;
        status = promptSucceeds && !accountId.empty() ? SignInStatus::Success : SignInStatus::Canceled;
    }
    Engine::World::Current().Queue().Post([this, status, callback = std::move(callback)] {
        if (status == SignInStatus::Success) {
            signedIn_ = true;
            signedInBefore_ = true;
        }
        if (callback) callback(status);
    });
}

void PlatformSignIn::SignOut() {
    ++signOuts;
    signedIn_ = false;
    signedInBefore_ = false;
}

std::string PlatformSignIn::IdentityToken() const {
    if (!IsSignedIn()) return {};
    const std::string message = "platform-identity:" + accountId;
    const auto tag = Crypto::HmacSha1::Compute(Bytes(tokenKey), Bytes(message));
    return accountId + ":" + Crypto::Digest::ToHex(tag);
}

void PlatformSignIn::SignInNow() {
    if (accountId.empty()) return;
    signedIn_ = true;
    signedInBefore_ = true;
}

}  // namespace Services
