/*
 * Declares an analytics adapter that counts as initialised exactly when it holds an API key.
 * Settings are collected first in a Builder through chained calls, and BuildAndSetInstance then
 * takes the key as a separate, optional argument. The recording methods take plain strings and
 * parameter maps, while the error and payment calls also take the name of their caller.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "analytics/outside/AnalyticsAdapter.h"
#include "platform/services/FlurrySdk.h"

namespace Quillory::Analytics {

// Flurry analytics: events, errors and payments; each recording's status other than recorded is
// written as a warning.
class FlurryAdapter : public AnalyticsAdapter {
public:
    using Status = Services::FlurrySdk::EventRecordStatus;

    // Both slots share ownership, so a caller that has copied a pointer out keeps its adapter
    // alive even if the slot is later replaced.
    struct Statics {
        std::shared_ptr<FlurryAdapter> built;
        std::shared_ptr<FlurryAdapter> fallback;
    };

    // Each With call overwrites one setting and returns the same builder, so calls chain and the
    // last value given for a setting wins. SetUserId returns nothing, so it cannot stand inside a
    // chain.
    class Builder {
    public:
        Builder& WithCrashReporting(bool on) { settings_.crashReporting = on; return *this; }
        Builder& WithContinueSessionMillis(int64_t ms) { settings_.continueSessionMillis = ms; return *this; }
        Builder& WithIncludeBackgroundSessionsInMetrics(bool on) { settings_.includeBackgroundSessionsInMetrics = on; return *this; }
        Builder& WithLogEnabled(bool on) { settings_.logEnabled = on; return *this; }
        Builder& WithLogLevel(int32_t level) { settings_.logLevel = level; return *this; }
        Builder& WithMessaging(bool on) { settings_.messaging = on; return *this; }
        Builder& WithAppVersion(std::string v) { settings_.appVersion = std::move(v); return *this; }
        const std::string& UserId() const { return userId_; }
        void SetUserId(std::string id) { userId_ = std::move(id); }
        // A missing apiKey raises ArgumentMissingError("apiKey").
        void BuildAndSetInstance(const std::optional<std::string>& apiKey) const;

    private:
        Services::FlurrySdk::Settings settings_;
        // Kept apart from settings_, so a copy of the settings does not carry the user id.
        std::string userId_;
    };

    static constexpr int32_t LogLevelWarn = 5;

    static std::shared_ptr<FlurryAdapter> Instance();
    explicit FlurryAdapter(std::optional<std::string> apiKey) : apiKey_(std::move(apiKey)) {}
    // Tests presence and not content: an adapter built with std::nullopt exists but reports false,
    // while one built with an empty string reports true.
    bool IsInitialized() const { return apiKey_.has_value(); }

    void LogEventUnchecked(const std::string& eventId) override;
    void LogEventUnchecked(const std::string& eventId, const AnalyticsParameters& parameters) override;

    void SetUserId(const std::string& id);
    void SetVersionName(const std::string& name);
    void AddSessionProperty(const std::string& name, const std::string& value);
    std::string GetSessionId() const;
    // errorId, message and errorClass are required (ArgumentMissingError names the first missing).
    void LogError(const std::optional<std::string>& errorId, const std::optional<std::string>& message,
                  const std::optional<std::string>& errorClass, const std::string& caller);
    void LogError(const std::optional<std::string>& errorId, const std::optional<std::string>& message,
                  const std::optional<std::string>& errorClass, const AnalyticsParameters* parameters,
                  const std::string& caller);
    void LogPayment(const std::string& productName, const std::string& productId, int32_t quantity, double price,
                    const std::string& currency, const std::string& transactionId, const AnalyticsParameters& parameters,
                    const std::string& caller);
    void SetIapReportingEnabled(bool on);

private:
    bool CheckInitialized(const std::string& operation, const std::string& id) const;
    std::optional<std::string> apiKey_;
};

}  // namespace Quillory::Analytics
