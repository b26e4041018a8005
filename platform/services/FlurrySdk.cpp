/*
 * Records builds, events and payments in the current world's instance. Each recording call returns
 * the configured status, whatever it is, and stores its entry even when that status stands for a
 * failure.
 */
#include "platform/services/FlurrySdk.h"

#include "platform/engine/World.h"

namespace Services {

FlurrySdk& FlurrySdk::Current() { return Engine::World::Current().Get<FlurrySdk>(); }

const char* FlurrySdk::NameOf(EventRecordStatus s) {
    // Indexed by enum value, so both orders must match: 1 gives "FlurryEventRecorded". A value
    // outside the table reads as "FlurryEventFailed".
    static constexpr const char* kNames[] = {"FlurryEventFailed", "FlurryEventRecorded", "FlurryEventUniqueCountExceeded",
                                             "FlurryEventParamsCountExceeded", "FlurryEventLogCountExceeded",
                                             "FlurryEventLoggingDelayed", "FlurryEventAnalyticsDisabled",
                                             "FlurryEventParamsMismatched"};
    const auto i = static_cast<size_t>(s);
    return i < std::size(kNames) ? kNames[i] : "FlurryEventFailed";
}

void FlurrySdk::Build(const Settings& s, const std::string& key) {
    // A repeated build replaces the settings and key as a whole, while events and payments already
    // recorded stay.
    settings = s;
    apiKey = key;
    ++builds;
}

FlurrySdk::EventRecordStatus FlurrySdk::LogEvent(const std::string& id) {
    // The false flag separates this from an event sent with an empty parameter list, which stores
    // true.
    events.push_back(SdkEvent{id, {}, std::nullopt, false});
    return status;
}

FlurrySdk::EventRecordStatus FlurrySdk::LogEvent(const std::string& id,
                                                 const std::vector<std::pair<std::string, std::string>>& parameters) {
    events.push_back(SdkEvent{id, parameters, std::nullopt, true});
    return status;
}

FlurrySdk::EventRecordStatus FlurrySdk::LogPayment(Payment payment) {
    payments.push_back(std::move(payment));
    return status;
}

}  // namespace Services
