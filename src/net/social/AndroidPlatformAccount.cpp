/*
 * Signs the player in through GpgFacade and turns the result into the provider's answers. Both
 * sign-in calls first ask IsAuthenticated() and stop without calling onFinish when the player is
 * already signed in. Exceptions are logged and become false or an empty id, except in
 * IdentityToken(), which lets them through to its caller.
 */
#include "net/social/AndroidPlatformAccount.h"

#include <exception>

#include "net/social/GpgFacade.h"
#include "net/storage/PrefsStorage.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"

namespace Quillory {

namespace {
void LogFailure(const char* format, const std::exception& e) {
    Engine::Debug::LogError(Engine::Format(format, std::string(e.what())));
}

// Passes on success and drops other statuses, so a declined sign-in leaves onFinish uncalled by
// this wrapper.
std::function<void(Services::SignInStatus)> OnSuccess(SocialIdProvider::OnFinish onFinish) {
    return [onFinish = std::move(onFinish)](Services::SignInStatus status) {
        if (status == Services::SignInStatus::Success && onFinish) onFinish(true);
    };
}
}  // namespace

void AndroidPlatformAccount::Authenticate(OnFinish onFinish) {
    try {
        if (IsAuthenticated()) return;
        GpgFacade::Instance().Authenticate(Services::SignInInteractivity::CanPromptOnce, OnSuccess(std::move(onFinish)));
    } catch (const std::exception& e) {
        LogFailure("Exception in auth social android: {0}", e);
    }
}

void AndroidPlatformAccount::AuthenticateForce(OnFinish onFinish) {
    try {
        if (IsAuthenticated()) return;
        // onFinish is copied here, not moved, because the next line still calls it.
        GpgFacade::Instance().Authenticate(Services::SignInInteractivity::CanPromptAlways, OnSuccess(onFinish));
        if (onFinish) onFinish(false);
    } catch (const std::exception& e) {
        LogFailure("Exception in auth forced social android: {0}", e);
    }
}

bool AndroidPlatformAccount::IsAuthenticated() {
    try {
        return GpgFacade::Instance().IsAuthenticated();
    } catch (const std::exception& e) {
        LogFailure("Exception in is auth android: {0}", e);
        return false;
    }
}

std::string AndroidPlatformAccount::PlatformUserId() {
    try {
        if (!IsAuthenticated()) return {};
        const std::string id = GpgFacade::Instance().PlayGamesPlatform().UserId();
        // With a stored value of 2 the id "77" becomes "gift_77", which PlayerSocialId() turns
        // into "android_gift_77"; a value of 1 or a missing key leaves "77".
        if (PrefsStorage::Instance().GetInt32OrDefault(kGiftsKey, 0) > 1) return Engine::Format("{0}_{1}", "gift", id);
        return id;
    } catch (const std::exception& e) {
        LogFailure("Exception in platform id android: {0}", e);
        return {};
    }
}

std::string AndroidPlatformAccount::IdentityToken() {
    return IsAuthenticated() ? GpgFacade::Instance().PlayGamesPlatform().IdentityToken() : std::string();
}

}  // namespace Quillory
