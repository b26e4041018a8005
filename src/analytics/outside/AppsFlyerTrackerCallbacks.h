#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/services/AppsFlyerSdk.h"

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Analytics {

// Receives the attribution SDK's conversion callbacks and turns them into events. One per run, on
// its own object that survives scene loads.
class AppsFlyerTrackerCallbacks : public Engine::Behaviour {
public:
    static void Register(Engine::ComponentRegistry& registry);

    struct Statics {
        Engine::Ref<AppsFlyerTrackerCallbacks> instance;
        Engine::Event<AppsFlyerTrackerCallbacks*, const std::string&> ConversionDataReceived;
        Engine::Event<AppsFlyerTrackerCallbacks*, const std::string&> ConversionDataFailed;
    };
    static Statics& S();
    static AppsFlyerTrackerCallbacks* Instance();

    void onConversionDataSuccess(const std::string& conversionData);
    void onConversionDataFail(const std::string& error);
    void onAppOpenAttribution(const std::string& attributionData);
    void onAppOpenAttributionFailure(const std::string& error);

    // The SDK's receiver, bound to this component (a call after it is gone does nothing).
    Services::AppsFlyerSdk::Receiver AsReceiver();

private:
    static AppsFlyerTrackerCallbacks* Create();
};

}  // namespace Quillory::Analytics
