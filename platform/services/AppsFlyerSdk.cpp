/*
 * Records SDK calls in the current world's instance and posts conversion callbacks to its queue.
 * InitSdk stores the receiver that those callbacks use, and StartSdk posts the configured data if
 * there is any.
 */
#include "platform/services/AppsFlyerSdk.h"

#include <stdexcept>

#include "platform/engine/World.h"

namespace Services {

AppsFlyerSdk& AppsFlyerSdk::Current() { return Engine::World::Current().Get<AppsFlyerSdk>(); }

void AppsFlyerSdk::SetCollectImei(bool on) {
    // Throws before the assignment, so a refused call leaves the flag as it was.
    if (throwOnCollectImei) throw std::runtime_error("setCollectIMEI is not available");
    collectImei = on;
}

void AppsFlyerSdk::InitSdk(const std::string& key, const std::string& app, Receiver receiver) {
    ++initCount;
    devKey = key;
    appId = app;
    receiver_ = std::move(receiver);
}

void AppsFlyerSdk::StartSdk() {
    started = true;
    if (!conversionDataOnStart.empty()) FireConversionData(conversionDataOnStart);
}

void AppsFlyerSdk::SendEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& values) {
    if (throwOnEvent) throw std::runtime_error("AppsFlyer stand-in refuses the event " + name);
    events.push_back(SdkEvent{name, values, std::nullopt, true});
}

void AppsFlyerSdk::FireConversionData(const std::string& data) {
    Engine::World::Current().Queue().Post([this, data] {
        // The receiver is read when the post runs, so one replaced in the meantime gets the data;
        // an unset callback is skipped.
        if (auto cb = receiver_.conversionDataSuccess) cb(data);
    });
}

void AppsFlyerSdk::FireConversionFailure(const std::string& error) {
    Engine::World::Current().Queue().Post([this, error] {
        if (auto cb = receiver_.conversionDataFail) cb(error);
    });
}

}  // namespace Services
