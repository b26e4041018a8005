#pragma once
#include <memory>
#include <optional>
#include <string>

#include "analytics/outside/AnalyticsAdapter.h"
#include "platform/engine/Event.h"

namespace Quillory::Analytics {

// The Facebook SDK: initialised once, app activation at start and on every resume, advertiser
// tracking on; app events and purchases wait for nothing and are lost before the SDK is ready.
class FacebookFacade {
public:
    struct Statics {
        std::unique_ptr<FacebookFacade> instance;
    };
    static FacebookFacade& Instance();
    static void EnsureCreated();

    bool IsInitialized() const;
    void LogAppEvent(const std::string& eventName, std::optional<float> valueToSum, const AnalyticsParameters* parameters);
    void LogPurchase(float amount, const std::string& currency, const AnalyticsParameters& parameters);
    bool CheckInitialized(const std::string& name) const;

private:
    FacebookFacade() = default;
    static std::unique_ptr<FacebookFacade> Create();
    static void ActivateApp(const std::string& name);
    static void EnableAdvertiserTracking(const std::string& name);
    void OnPause(bool paused);
    Engine::Event<bool>::Token pauseToken_ = 0;
};

}  // namespace Quillory::Analytics
