/*
 * Calls the current platform sign-in directly, looking it up again for each operation instead of
 * keeping a pointer. Exceptions in the state and id queries are logged and answered as signed out
 * or as an empty id; IdentityToken() lets them through, and SocialAuthenticator::IdentityToken()
 * catches them.
 */
#include "net/social/IosSocialIdProvider.h"

#include <exception>

#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "platform/services/PlatformSignIn.h"

namespace Quillory {

namespace {
void LogFailure(const char* format, const std::exception& e) {
    Engine::Debug::LogError(Engine::Format(format, std::string(e.what())));
}
}  // namespace

void IosSocialIdProvider::Authenticate(OnFinish onFinish) {
    try {
        auto& platform = Services::PlatformSignIn::Current();
        // When already signed in, onFinish is not called, so a caller must not wait for it.
        if (platform.IsSignedIn()) return;
        platform.Authenticate(Services::SignInInteractivity::CanPromptAlways,
                              [onFinish = std::move(onFinish)](Services::SignInStatus status) {
                                  // Any status but Success is reported as false, unlike in the
                                  // Android provider's callback, which stays silent.
                                  if (onFinish) onFinish(status == Services::SignInStatus::Success);
                              });
    } catch (const std::exception& e) {
        LogFailure("Exception in auth social ios: {0}", e);
    }
}

bool IosSocialIdProvider::IsAuthenticated() {
    try {
        return Services::PlatformSignIn::Current().IsSignedIn();
    } catch (const std::exception& e) {
        LogFailure("Exception in is auth ios: {0}", e);
        return false;
    }
}

std::string IosSocialIdProvider::PlatformUserId() {
    try {
        return Services::PlatformSignIn::Current().UserId();
    } catch (const std::exception& e) {
        LogFailure("Exception in platform id ios: {0}", e);
        return {};
    }
}

std::string IosSocialIdProvider::IdentityToken() { return Services::PlatformSignIn::Current().IdentityToken(); }

}  // namespace Quillory
