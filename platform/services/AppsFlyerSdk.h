#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/services/SdkEvent.h"

namespace Services {

// Desktop stand-in for the attribution SDK (AppsFlyer): initialisation, start, events, its own id,
// and the conversion-data callbacks, which a test or the settings fire through the main-thread queue.
class AppsFlyerSdk {
public:
    static AppsFlyerSdk& Current();

    // The conversion-data receiver handed over at initialisation.
    struct Receiver {
        std::function<void(const std::string&)> conversionDataSuccess;
        std::function<void(const std::string&)> conversionDataFail;
        std::function<void(const std::string&)> appOpenAttribution;
        std::function<void(const std::string&)> appOpenAttributionFailure;
    };

    std::string customerUserId;
    bool collectImei = false;
    bool collectAndroidId = false;
    bool throwOnCollectImei = false;
    bool throwOnEvent = false;
    std::string devKey;
    std::string appId;
    bool started = false;
    int32_t initCount = 0;
    // The SDK's own id of this install; empty: none yet.
    std::string appsFlyerId = "1767225600000-4711";
    // Conversion data delivered once the SDK starts (empty: none).
    std::string conversionDataOnStart = R"({"af_status":"Organic","af_message":"organic install","is_first_launch":true})";
    std::vector<SdkEvent> events;

    void SetCustomerUserId(const std::string& id) { customerUserId = id; }
    void SetCollectImei(bool on);
    void SetCollectAndroidId(bool on) { collectAndroidId = on; }
    void InitSdk(const std::string& key, const std::string& app, Receiver receiver);
    void StartSdk();
    void SendEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& values);
    std::string GetAppsFlyerId() const { return appsFlyerId; }

    // Delivers conversion data (or a failure) to the receiver on a later frame.
    void FireConversionData(const std::string& data);
    void FireConversionFailure(const std::string& error);

private:
    Receiver receiver_;
};

}  // namespace Services
