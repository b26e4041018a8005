#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Task.h"
#include "platform/services/SdkEvent.h"

namespace Services {

// Desktop stand-in for the Firebase Analytics SDK: the dependency check answers on a later frame
// through the main-thread queue; every call is recorded. Configured per world.
class FirebaseSdk {
public:
    static FirebaseSdk& Current();

    enum class DependencyStatus : int32_t { Available = 0, UnavailableDisabled = 1, UnavailableInvalid = 2, UnavailableMissing = 3, UnavailablePermission = 4, UnavailableUpdaterequired = 5, UnavailableUpdating = 6, UnavailableOther = 7 };
    static const char* NameOf(DependencyStatus status);

    DependencyStatus answer = DependencyStatus::Available;
    bool failCheck = false;   // the check ends faulted
    bool throwOnEvent = false;
    int32_t checks = 0;
    std::vector<SdkEvent> events;
    std::string userId;
    bool collectionEnabled = false;
    std::vector<std::pair<std::string, std::string>> userProperties;
    double sessionTimeoutSeconds = 0;

    Engine::Task<DependencyStatus> CheckAndFixDependenciesAsync();
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value);
    void LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& parameters);
    void SetUserId(const std::string& id) { userId = id; }
    void SetAnalyticsCollectionEnabled(bool on) { collectionEnabled = on; }
    void SetSessionTimeoutDuration(double seconds) { sessionTimeoutSeconds = seconds; }
    void SetUserProperty(const std::string& name, const std::string& value) { userProperties.emplace_back(name, value); }

private:
    void Record(SdkEvent event);
};

}  // namespace Services
