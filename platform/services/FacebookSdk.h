#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/SdkEvent.h"

namespace Services {

// Desktop stand-in for the Facebook SDK: initialisation completes on a later frame through the
// main-thread queue; activations, the advertiser-tracking flag, app events and purchases are recorded.
class FacebookSdk {
public:
    static FacebookSdk& Current();

    struct Purchase {
        float amount = 0;
        std::string currency;
        std::vector<std::pair<std::string, std::string>> parameters;
    };

    // Initialisation never completes (the SDK stays uninitialised).
    bool holdInit = false;
    bool throwOnInit = false;
    bool throwOnEvent = false;
    int32_t inits = 0;
    int32_t activations = 0;
    bool advertiserTracking = false;
    std::vector<SdkEvent> appEvents;
    std::vector<Purchase> purchases;

    bool IsInitialized() const { return initialized_; }
    void Init(std::function<void()> onInitComplete);
    void ActivateApp() { ++activations; }
    void SetAdvertiserTrackingEnabled(bool on) { advertiserTracking = on; }
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const std::optional<std::vector<std::pair<std::string, std::string>>>& parameters);
    void LogPurchase(float amount, const std::string& currency, const std::vector<std::pair<std::string, std::string>>& parameters);

private:
    bool initialized_ = false;
};

}  // namespace Services
