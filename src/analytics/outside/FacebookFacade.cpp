/*
 * Wraps the Facebook SDK in one object per world, made on first use. Making it calls the SDK's
 * Init with a callback that activates the app and turns on advertiser tracking, then adds a pause
 * handler that activates the app again on resume. App events and purchases go through
 * CheckInitialized, so they are dropped with a warning while the SDK is not ready. Activation and
 * tracking errors are logged here, but an exception from logging an event or purchase reaches the
 * caller.
 */
#include "analytics/outside/FacebookFacade.h"

#include "core/settings/Defs.h"
#include "core/singletons/CoroutineRunner.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"
#include "platform/services/FacebookSdk.h"

namespace Quillory::Analytics {

FacebookFacade& FacebookFacade::Instance() {
    auto& s = Engine::World::Current().Statics<FacebookFacade>();
    if (!s.instance) s.instance = Create();
    return *s.instance;
}

void FacebookFacade::EnsureCreated() { Instance(); }

// An exception from Init is logged and the facade is still built, so Instance finds it from then
// on and does not run Init again.
std::unique_ptr<FacebookFacade> FacebookFacade::Create() {
    if constexpr (Core::Defs::IsVerboseLogging) Engine::Debug::Log("[FacebookFacade.Create]");
    try {
        // The callback uses static helpers only: the instance is stored after Create returns, so
        // calling Instance from a callback run inside Init would start a second Create.
        Services::FacebookSdk::Current().Init([] {
            if constexpr (Core::Defs::IsVerboseLogging) Engine::Debug::Log("[FacebookFacade.Create+OnInitComplete]");
            ActivateApp("Create");
            EnableAdvertiserTracking("Create");
        });
    } catch (const std::exception& e) {
        Engine::Debug::LogError("[FacebookFacade.Create] An error occurred while executing FB.Init");
        Engine::Debug::LogException(e);
    }
    std::unique_ptr<FacebookFacade> facade(new FacebookFacade());
    // The facade lives as long as its world, whose teardown takes the event with it.
    facade->pauseToken_ = Core::CoroutineRunner::AddPauseHandler([](bool paused) {
        // Looks the instance up without creating it, so a pause that comes before it is stored
        // does nothing.
        if (auto& s = Engine::World::Current().Statics<FacebookFacade>(); s.instance) s.instance->OnPause(paused);
    });
    return facade;
}

void FacebookFacade::OnPause(bool paused) {
    // The pause flag is tested first, so going into the background logs no warning; only a resume
    // checks the SDK.
    if (paused || !CheckInitialized("Create")) return;
    if constexpr (Core::Defs::IsVerboseLogging) Engine::Debug::Log("[FacebookFacade.OnApplicationPause] ActivateApp");
    ActivateApp("Create");
}

bool FacebookFacade::IsInitialized() const { return Services::FacebookSdk::Current().IsInitialized(); }

bool FacebookFacade::CheckInitialized(const std::string& name) const {
    if (IsInitialized()) return true;
    Engine::Debug::LogWarning("[FacebookFacade." + name + "] IsInitialized: false");
    return false;
}

void FacebookFacade::ActivateApp(const std::string& name) {
    try {
        Services::FacebookSdk::Current().ActivateApp();
    } catch (const std::exception& e) {
        Engine::Debug::LogError("[FacebookFacade." + name + "] An error occurred while executing FB.ActivateApp");
        Engine::Debug::LogException(e);
    }
}

void FacebookFacade::EnableAdvertiserTracking(const std::string& name) {
    try {
        Services::FacebookSdk::Current().SetAdvertiserTrackingEnabled(true);
    } catch (const std::exception& e) {
        Engine::Debug::LogError("[FacebookFacade." + name +
                                "] An error occurred while executing FB.Mobile.SetAdvertiserTrackingEnabled");
        Engine::Debug::LogException(e);
    }
}

void FacebookFacade::LogAppEvent(const std::string& eventName, std::optional<float> valueToSum,
                                 const AnalyticsParameters* parameters) {
    if (!CheckInitialized("LogAppEvent")) return;
    // A null pointer becomes an empty optional, which keeps "no parameters given" apart from an
    // empty list.
    std::optional<AnalyticsParameters> copy;
    if (parameters) copy = *parameters;
    Services::FacebookSdk::Current().LogAppEvent(eventName, valueToSum, copy);
}

void FacebookFacade::LogPurchase(float amount, const std::string& currency, const AnalyticsParameters& parameters) {
    if (!CheckInitialized("LogPurchase")) return;
    Services::FacebookSdk::Current().LogPurchase(amount, currency, parameters);
}

}  // namespace Quillory::Analytics
