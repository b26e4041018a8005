/*
 * Starts the AppsFlyer SDK and passes events on to it. The builder checks its arguments, sets up
 * and starts the SDK, and then publishes the adapter in the world's statics, where Instance()
 * finds it. Before that, Instance() hands out a fallback without keys.
 */
#include "analytics/outside/AppsFlyerAdapter.h"

#include "analytics/outside/AnalyticsIds.h"
#include "analytics/outside/AppsFlyerTrackerCallbacks.h"
#include "analytics/outside/ArgumentMissingError.h"
#include "core/platform/StorePlatform.h"
#include "platform/engine/World.h"
#include "platform/services/AppsFlyerSdk.h"

namespace Quillory::Analytics {

AppsFlyerAdapter::AppsFlyerAdapter(const std::optional<std::string>& devKey, const std::optional<std::string>& appId) {
    if (!devKey) throw ArgumentMissingError("devKey");
    if (!appId) throw ArgumentMissingError("appId");
    devKey_ = devKey;
    appId_ = appId;
}

std::shared_ptr<AppsFlyerAdapter> AppsFlyerAdapter::Instance() {
    auto& s = Engine::World::Current().Statics<AppsFlyerAdapter>();
    if (s.built) return s.built;
    // The fallback has no dev key, so its IsInitialized() is false. It is kept apart from built,
    // so a later build takes over on the next Instance() call; callers that hold the old pointer
    // keep the fallback.
    if (!s.fallback) s.fallback = std::shared_ptr<AppsFlyerAdapter>(new AppsFlyerAdapter(Unbuilt{}));
    return s.fallback;
}

void AppsFlyerAdapter::Builder::BuildAndSetInstance(const std::optional<std::string>& devKey,
                                                    const std::optional<std::string>& appId) const {
    if (!devKey) throw ArgumentMissingError("devKey");
    if (!appId) throw ArgumentMissingError("appId");
    // Assigned only once Build has returned: if it throws, the previous adapter stays in place.
    Engine::World::Current().Statics<AppsFlyerAdapter>().built = Build(*this, *devKey, *appId);
}

std::shared_ptr<AppsFlyerAdapter> AppsFlyerAdapter::Build(const Builder& builder, const std::string& devKey,
                                                          const std::string& appId) {
    auto& sdk = Services::AppsFlyerSdk::Current();
    // An empty id means none was set, and the SDK is then not given one.
    if (!builder.CustomerUserId().empty()) sdk.SetCustomerUserId(builder.CustomerUserId());
    // The device IMEI is never collected; the Android id is, as the attribution service needs it.
    if (AnalyticsIds::PlatformCode() == Core::StorePlatform::AndroidPlatformCode) sdk.SetCollectAndroidId(true);
    // The settings above go in before the SDK is initialised and started, and the receiver is
    // handed over before the start so that callbacks have somewhere to go.
    sdk.InitSdk(devKey, appId, AppsFlyerTrackerCallbacks::Instance()->AsReceiver());
    sdk.StartSdk();
    return std::make_shared<AppsFlyerAdapter>(devKey, appId);
}

void AppsFlyerAdapter::LogEventUnchecked(const std::string& eventId) {
    auto& shared = Engine::World::Current().Statics<AppsFlyerAdapter>().shared;
    // The dictionary outlives the call, so it is emptied before each use.
    shared.clear();
    Services::AppsFlyerSdk::Current().SendEvent(eventId, shared);
}

void AppsFlyerAdapter::LogEventUnchecked(const std::string& eventId, const AnalyticsParameters& parameters) {
    // The parameters are a text-to-text dictionary already: they go as they are.
    Services::AppsFlyerSdk::Current().SendEvent(eventId, parameters);
}

}  // namespace Quillory::Analytics
