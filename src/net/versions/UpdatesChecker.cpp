/*
 * Sends the version question over the web socket at start, on authorization and on resume, and
 * turns the reply into state shared through S(). OnReply filters duplicates and errors, and Apply
 * parses the answer, raises VersionInfoReceived and fetches missing images. An answer that differs
 * from the one stored at start replaces the cache, but is written to preferences only after its
 * images are on disk. Until then the public getters serve the cached change list. SingletonAwake
 * must run before the other callbacks, which do nothing without it.
 */
#include "net/versions/UpdatesChecker.h"

#include "core/platform/StorePlatform.h"
#include "core/platform/VersionController.h"
#include "net/AuthorizationManager.h"
#include "net/ServerEvents.h"
#include "net/SocketDataUtils.h"
#include "net/WebSocketCallbacks.h"
#include "net/WebSocketManager.h"
#include "net/storage/PrefsStorage.h"
#include "net/versions/VersionImageCache.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Text.h"

namespace Quillory {

namespace {

const std::string kEvent(ServerEvents::FullCheckVersion);

bool SameAsRunningVersion(const std::string& text) {
    // A stored text that does not parse counts as another version, so its cache is dropped.
    auto stored = Core::AppVersionNumber::Parse(text);
    return stored && *stored == Core::VersionController::CurrentVersion();
}

}  // namespace

UpdatesChecker::Statics& UpdatesChecker::S() { return Engine::World::Current().Statics<UpdatesChecker>(); }

const std::vector<VersionChange>& UpdatesChecker::VersionChanges() {
    // The list and the shop version switch from cached to fresh on the same flag, so a caller
    // never gets one from each answer.
    return S().imagesReady ? S().fresh.Changes : S().cachedChanges;
}

const std::string& UpdatesChecker::ShopVersion() {
    return S().imagesReady ? S().fresh.ShopVersion : S().cachedShopVersion;
}

Engine::Json UpdatesChecker::RequestPayload() {
    const auto store = static_cast<int32_t>(Core::StorePlatform::Current());
    return Engine::Json{{"app_version", Engine::Format("{0}:{1}", store, Core::VersionController::AppVersion)}};
}

void UpdatesChecker::SingletonAwake() {
    awoken_ = true;
    // The version counts as current until an answer says otherwise, so an offline start does not
    // report it as outdated.
    S().isActualVersion = true;
    reply_ = WebSocketCallback([this](const Engine::Json* data, const SocketPayload& request, const SocketAttachments&) {
        OnReply(data, request);
    });
    WebSocketCallbacks::AddCallback(kEvent, reply_);
}

void UpdatesChecker::OnDestroy() {
    // An instance whose SingletonAwake did not run has registered nothing, so there is nothing to
    // remove.
    if (!awoken_) return;
    WebSocketCallbacks::RemoveCallback(kEvent, reply_);
    if (authorizedToken_) AuthorizationManager::Authorized().Remove(authorizedToken_);
    authorizedToken_ = 0;
}

void UpdatesChecker::Start() {
    if (!awoken_) return;
    if (Core::StorePlatform::RuntimePlatformCode() == kSkippedPlatform) {
        S().isActualVersion = true;
        skipped_ = true;
        return;
    }
    auto& prefs = PrefsStorage::Instance();
    const std::string stored = prefs.GetStringOrEmpty(kCachedInfoKey);
    const std::string storedVersion = prefs.GetStringOrEmpty(kCachedAppVersionKey);
    // Both texts are needed: the answer alone does not tell which application version it was given
    // to.
    if (!stored.empty() && !storedVersion.empty()) {
        VersionInfo cached = VersionInfo::Parse(stored);
        S().cachedShopVersion = cached.ShopVersion;
        S().cachedChanges = std::move(cached.Changes);
        storedAtStart_ = stored;
        if (!SameAsRunningVersion(storedVersion)) {
            // Written by another version: its answer says nothing about this one.
            ClearCache();
            // ClearCache has already emptied the two cached fields filled above. With this text
            // empty too, the next answer counts as changed and is stored afresh.
            storedAtStart_.clear();
        }
    }
    Request();
    // Dropping an earlier subscription first keeps a repeated Start from sending two requests per
    // authorization.
    if (authorizedToken_) AuthorizationManager::Authorized().Remove(authorizedToken_);
    authorizedToken_ = AuthorizationManager::Authorized().Add([this] { Request(); }).Detach();
}

void UpdatesChecker::OnApplicationPause(bool paused) {
    if (!paused && awoken_) Request();
}

void UpdatesChecker::Request() {
    if (skipped_ || Core::StorePlatform::RuntimePlatformCode() == kSkippedPlatform) return;
    auto* ws = WebSocketManager::Instance();
    // A request made while the socket is not ready is dropped, not queued; the next authorization
    // or resume asks again.
    if (!ws || !ws->IsReady()) return;
    ws->SendWithCallback(kEvent, std::make_shared<Engine::Json>(RequestPayload()), reply_);
}

void UpdatesChecker::OnReply(const Engine::Json* data, const SocketPayload& request) {
    // A matched reply reaches this handler twice: as the persistent handler and as the callback.
    int32_t requestId = 0;
    if (request && SocketDataUtils::TryGetValue(request.get(), "req_id", requestId)) {
        // If a reply with req_id 7 arrives by both routes, the first call records 7 and the second
        // stops here. A reply without a request or an id skips this check.
        if (requestId == handledRequestId_) return;
        handledRequestId_ = requestId;
    }
    if (!data || !data->is_object()) {
        Engine::Debug::LogError("[UpdatesChecker.OnReply] reply is not an object");
        return;
    }
    if (data->contains("err_code")) {
        // A positive code asks again after retrySeconds, 20 by default. Zero, a negative code or
        // an unreadable one ends here, with the earlier state left as it was.
        int32_t code = 0;
        SocketDataUtils::TryGetValue(data, "err_code", code);
        if (code > 0) StartCoroutine(RetryLater());
        return;
    }
    auto info = data->find("info");
    // A missing "info" becomes an empty text, which VersionInfo::Parse logs and answers with its
    // defaults, so the version counts as current.
    Apply(info == data->end() ? std::string() : info->dump());
}

Engine::Routine UpdatesChecker::RetryLater() {
    co_await Engine::WaitForSecondsRealtime{S().retrySeconds};
    Request();
}

void UpdatesChecker::Apply(const std::string& text) {
    auto& s = S();
    lastAnswer_ = text;
    // `fresh` must be set before ClearCache, which spares the images that the new change list
    // names.
    s.fresh = VersionInfo::Parse(text);
    s.isActualVersion = s.fresh.IsCurrent;
    s.isUpdateAvailable = s.fresh.HasNewerStoreVersion;
    const bool changed = text != storedAtStart_;
    if (changed) ClearCache();
    s.isInfoReceived = true;
    // Listeners run before the image check below, so the verdict flags are settled while images
    // may still be absent.
    s.VersionInfoReceived.Raise();
    if (!changed) return;
    bool started = false;
    for (const auto& c : s.fresh.Changes) {
        if (c.ImageUri.empty() || VersionImageCache::Exists(c.ImageUri)) continue;
        VersionImageCache::Download(c.ImageUri);
        started = true;
    }
    s.imagesReady = !started;
    // A wait begun for an earlier answer is stopped, so at most one routine polls and stores.
    if (imagesRoutine_) StopCoroutine(imagesRoutine_);
    imagesRoutine_ = {};
    if (s.imagesReady) {
        StoreCache();
    } else {
        imagesRoutine_ = StartCoroutine(WaitForImages());
    }
}

Engine::Routine UpdatesChecker::WaitForImages() {
    for (;;) {
        co_await Engine::WaitForSecondsRealtime{S().imagePollSeconds};
        bool all = true;
        // The list is read again on every poll, as no reference into it is held across the wait.
        for (const auto& c : S().fresh.Changes) {
            if (!c.ImageUri.empty() && !VersionImageCache::Exists(c.ImageUri)) all = false;
        }
        if (all) break;
    }
    S().imagesReady = true;
    StoreCache();
}

void UpdatesChecker::ClearCache() {
    auto& s = S();
    s.cachedChanges.clear();
    s.cachedShopVersion.clear();
    auto& prefs = PrefsStorage::Instance();
    prefs.SetString(kCachedInfoKey, "");
    prefs.SetString(kCachedAppVersionKey, "");
    auto list = VersionImageCache::List();
    // Going backwards keeps the indexes still to visit valid after an erase. `url` refers into the
    // list, so the file is deleted before its entry is erased.
    for (size_t i = list.size(); i-- > 0;) {
        const std::string& url = list[i];
        bool kept = false;
        for (const auto& c : s.fresh.Changes) kept = kept || c.ImageUri == url;
        if (kept) continue;
        VersionImageCache::DeleteFile(url);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    VersionImageCache::StoreList(list);
}

void UpdatesChecker::StoreCache() {
    auto& prefs = PrefsStorage::Instance();
    // The raw text is kept, not the parsed form, because Apply compares later answers with it
    // character by character.
    prefs.SetString(kCachedInfoKey, lastAnswer_);
    prefs.SetString(kCachedAppVersionKey, Core::VersionController::AppVersion);
}

void UpdatesChecker::Register(Engine::ComponentRegistry& registry) {
    registry.Register<UpdatesChecker>("UpdatesChecker");
}

}  // namespace Quillory
