/*
 * Wraps the platform sign-in so that a standard exception from it is logged here and does not
 * reach the caller. Both sign-in methods return without calling onFinish when the player is
 * already signed in; otherwise they differ in how insistently the platform may prompt. The
 * identity queries ask the sign-in object afresh on each call, as no state is cached here.
 */
#include "progress/sync/AndroidPlatformAccount.h"

#include <exception>

#include "net/storage/PrefsStorage.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "progress/sync/IPlatformSignIn.h"

namespace Quillory {

namespace {

void LogException(const char* format, const std::exception& e) { Engine::Debug::LogError(Engine::Format(format, e.what())); }

// The sign-in result reaches onFinish only on success.
std::function<void(IPlatformSignIn::Status)> OnSuccess(std::function<void(bool)> onFinish) {
    // The callback is owned by the returned function, so it remains valid if the result arrives
    // after the sign-in call has returned.
    return [onFinish = std::move(onFinish)](IPlatformSignIn::Status status) {
        if (status == IPlatformSignIn::Status::Success && onFinish) onFinish(true);
    };
}

}  // namespace

void AndroidPlatformAccount::Authenticate(std::function<void(bool)> onFinish) {
    try {
        if (signIn_.IsAuthenticated()) return;
        signIn_.Authenticate(IPlatformSignIn::Interactivity::CanPromptOnce, OnSuccess(std::move(onFinish)));
    } catch (const std::exception& e) {
        LogException("Exception in auth social android: {0}", e);
    }
}

void AndroidPlatformAccount::ForceAuthenticate(std::function<void(bool)> onFinish) {
    try {
        if (signIn_.IsAuthenticated()) return;
        // Copied rather than moved as in Authenticate, because onFinish is used again below.
        signIn_.Authenticate(IPlatformSignIn::Interactivity::CanPromptAlways, OnSuccess(onFinish));
        if (onFinish) onFinish(false);
    } catch (const std::exception& e) {
        LogException("Exception in auth forced social android: {0}", e);
    }
}

bool AndroidPlatformAccount::IsAuthenticated() {
    try {
        return signIn_.IsAuthenticated();
    } catch (const std::exception& e) {
        LogException("Exception in is auth android: {0}", e);
        return false;
    }
}

std::string AndroidPlatformAccount::PlatformId() {
    try {
        if (!signIn_.IsAuthenticated()) return std::string();
        const std::string id = signIn_.LocalUserId();
        // A missing counter reads as 0. With 0 or 1 the id "abc" is returned unchanged; from 2
        // upwards it becomes "gift_abc", so the same user then has a different platform id.
        if (PrefsStorage::Instance().GetInt32OrDefault(kGiftKey, 0) > 1) return Engine::Format("{0}_{1}", "gift", id);
        return id;
    } catch (const std::exception& e) {
        LogException("Exception in platform id android: {0}", e);
        return std::string();
    }
}

}  // namespace Quillory
