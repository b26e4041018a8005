#pragma once
#include <memory>
#include <optional>
#include <string>

#include "analytics/outside/AnalyticsAdapter.h"

namespace Quillory::Analytics {

// The attribution service's events (AppsFlyer).
class AppsFlyerAdapter : public AnalyticsAdapter {
public:
    struct Statics {
        std::shared_ptr<AppsFlyerAdapter> built;
        std::shared_ptr<AppsFlyerAdapter> fallback;
        // Reused for every event; all calls come from the main thread.
        AnalyticsParameters shared;
    };

    class Builder {
    public:
        const std::string& CustomerUserId() const { return customerUserId_; }
        void SetCustomerUserId(std::string id) { customerUserId_ = std::move(id); }
        // A missing devKey raises ArgumentMissingError("devKey"), a missing appId one naming "appId".
        void BuildAndSetInstance(const std::optional<std::string>& devKey, const std::optional<std::string>& appId) const;

    private:
        std::string customerUserId_;
    };

    static std::shared_ptr<AppsFlyerAdapter> Instance();

    // Checks both arguments as the builder does.
    AppsFlyerAdapter(const std::optional<std::string>& devKey, const std::optional<std::string>& appId);
    bool IsInitialized() const { return devKey_.has_value(); }

    void LogEventUnchecked(const std::string& eventId) override;
    void LogEventUnchecked(const std::string& eventId, const AnalyticsParameters& parameters) override;

private:
    struct Unbuilt {};
    explicit AppsFlyerAdapter(Unbuilt) {}
    static std::shared_ptr<AppsFlyerAdapter> Build(const Builder& builder, const std::string& devKey, const std::string& appId);
    std::optional<std::string> devKey_;
    std::optional<std::string> appId_;
};

}  // namespace Quillory::Analytics
