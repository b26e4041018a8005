/*
 * Carries the attribution SDK's callbacks into the engine. AsReceiver wraps the component in four
 * functions for the SDK; the two conversion callbacks then raise events held in the world's
 * statics, while the two app-open callbacks only log. Because the events belong to the statics and
 * not to the component, listeners can subscribe through S() whether or not the component exists,
 * and they stay subscribed if it is created again.
 */
#include "analytics/outside/AppsFlyerTrackerCallbacks.h"

#include "core/settings/Defs.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace Quillory::Analytics {

void AppsFlyerTrackerCallbacks::Register(Engine::ComponentRegistry& registry) {
    registry.Register<AppsFlyerTrackerCallbacks>("AppsFlyerTrackerCallbacks");
}

AppsFlyerTrackerCallbacks::Statics& AppsFlyerTrackerCallbacks::S() {
    return Engine::World::Current().Statics<AppsFlyerTrackerCallbacks>();
}

AppsFlyerTrackerCallbacks* AppsFlyerTrackerCallbacks::Instance() {
    // The reference yields null once the component is gone, in which case a new object and
    // component are made.
    if (auto* live = S().instance.Get()) return live;
    return Create();
}

AppsFlyerTrackerCallbacks* AppsFlyerTrackerCallbacks::Create() {
    if constexpr (Core::Defs::IsVerboseLogging) Engine::Debug::Log("[AppsFlyerTrackerCallbacks.Create]");
    auto& world = Engine::World::Current();
    auto* object = world.CreateGameObject("AppsFlyerTrackerCallbacks");
    // Without this the object would go with its scene, and the receiver already given to the SDK
    // would fall silent.
    world.DontDestroyOnLoad(object);
    auto* component = object->AddComponent<AppsFlyerTrackerCallbacks>();
    // Stored so that the next Instance() call finds this component instead of making a second
    // object.
    S().instance = component;
    return component;
}

// Conversion data can name the device's identifiers: shown only in developer builds.
void AppsFlyerTrackerCallbacks::onConversionDataSuccess(const std::string& conversionData) {
    if constexpr (Core::Defs::IsVerboseLogging)
        Engine::Debug::Log("[AppsFlyerTrackerCallbacks.onConversionDataSuccess] conversionData: " + conversionData);
    // Raised in every build; only the log line above depends on the verbose setting.
    S().ConversionDataReceived.Raise(this, conversionData);
}

void AppsFlyerTrackerCallbacks::onConversionDataFail(const std::string& error) {
    if constexpr (Core::Defs::IsVerboseLogging) Engine::Debug::Log("[AppsFlyerTrackerCallbacks.onConversionDataFail] error: " + error);
    S().ConversionDataFailed.Raise(this, error);
}

void AppsFlyerTrackerCallbacks::onAppOpenAttribution(const std::string& attributionData) {
    if constexpr (Core::Defs::IsVerboseLogging)
        Engine::Debug::Log("[AppsFlyerTrackerCallbacks.onAppOpenAttribution] attributionData: " + attributionData);
}

void AppsFlyerTrackerCallbacks::onAppOpenAttributionFailure(const std::string& error) {
    if constexpr (Core::Defs::IsVerboseLogging)
        Engine::Debug::Log("[AppsFlyerTrackerCallbacks.onAppOpenAttributionFailure] error: " + error);
}

Services::AppsFlyerSdk::Receiver AppsFlyerTrackerCallbacks::AsReceiver() {
    // The functions capture this reference by value, not the raw pointer, since the SDK may keep
    // them longer than the component lives. Each one looks the component up again at the time of
    // the call.
    Engine::Ref<AppsFlyerTrackerCallbacks> self(this);
    Services::AppsFlyerSdk::Receiver r;
    r.conversionDataSuccess = [self](const std::string& d) { if (auto* c = self.Get()) c->onConversionDataSuccess(d); };
    r.conversionDataFail = [self](const std::string& d) { if (auto* c = self.Get()) c->onConversionDataFail(d); };
    r.appOpenAttribution = [self](const std::string& d) { if (auto* c = self.Get()) c->onAppOpenAttribution(d); };
    r.appOpenAttributionFailure = [self](const std::string& d) { if (auto* c = self.Get()) c->onAppOpenAttributionFailure(d); };
    return r;
}

}  // namespace Quillory::Analytics
