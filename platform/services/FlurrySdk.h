/*
 * Declares a recorder for analytics calls: Build takes in a settings bundle and key, the logging
 * calls append to public lists, and callers read those lists back. Status is set from outside and
 * is not derived from what was logged.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/services/SdkEvent.h"

namespace Services {

// Desktop stand-in for the Flurry SDK: its builder's settings, events, errors and payments, each
// answered with a recording status. Configured per world.
class FlurrySdk {
public:
    static FlurrySdk& Current();

    enum class EventRecordStatus : int32_t { FlurryEventFailed = 0, FlurryEventRecorded = 1, FlurryEventUniqueCountExceeded = 2, FlurryEventParamsCountExceeded = 3, FlurryEventLogCountExceeded = 4, FlurryEventLoggingDelayed = 5, FlurryEventAnalyticsDisabled = 6, FlurryEventParamsMismatched = 7 };
    // Returns a string literal, so the pointer stays valid for the whole run.
    static const char* NameOf(EventRecordStatus status);

    // Passed to Build in one piece; a field the caller leaves alone carries the default given
    // here.
    struct Settings {
        bool crashReporting = false;
        // In milliseconds: 10000 is 10 seconds.
        int64_t continueSessionMillis = 10000;
        bool includeBackgroundSessionsInMetrics = true;
        bool logEnabled = false;
        int32_t logLevel = 5;  // WARN
        bool messaging = false;
        std::string appVersion;
    };
    struct Error {
        std::string id;
        std::string message;
        std::string errorClass;
        std::vector<std::pair<std::string, std::string>> parameters;
    };
    // Taken by value in LogPayment and moved into the list, so a caller may move its own in.
    struct Payment {
        std::string productName, productId;
        int32_t quantity = 0;
        double price = 0;
        std::string currency, transactionId;
        std::vector<std::pair<std::string, std::string>> parameters;
    };

    // What every recording answers.
    EventRecordStatus status = EventRecordStatus::FlurryEventRecorded;
    // Holds the defaults until the first Build, then the latest settings passed to it.
    Settings settings;
    std::string apiKey;
    // Zero means Build has not run, which tells default settings apart from ones passed in.
    int32_t builds = 0;
    std::string userId;
    std::string versionName;
    std::string sessionId = "flurry-session-1";
    bool iapReporting = false;
    std::vector<std::pair<std::string, std::string>> sessionProperties;
    // Kept in call order; nothing in this class removes entries.
    std::vector<SdkEvent> events;
    std::vector<Error> errors;
    std::vector<Payment> payments;

    void Build(const Settings& s, const std::string& key);
    EventRecordStatus LogEvent(const std::string& id);
    EventRecordStatus LogEvent(const std::string& id, const std::vector<std::pair<std::string, std::string>>& parameters);
    // Unlike events and payments, errors return no status.
    void OnError(Error error) { errors.push_back(std::move(error)); }
    EventRecordStatus LogPayment(Payment payment);
};

}  // namespace Services
