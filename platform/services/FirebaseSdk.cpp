/*
 * Records analytics events in the current world's instance and answers the dependency check
 * through a task completed from the world's queue. The LogEvent overloads all go through Record,
 * so one switch can refuse any of them.
 */
#include "platform/services/FirebaseSdk.h"

#include <stdexcept>

#include "platform/engine/World.h"

namespace Services {

FirebaseSdk& FirebaseSdk::Current() { return Engine::World::Current().Get<FirebaseSdk>(); }

const char* FirebaseSdk::NameOf(DependencyStatus status) {
    // The order must follow the enum values, as the value is the index: 3 gives
    // "UnavailableMissing". Values outside the table, negative ones included, get the fallback
    // name.
    static constexpr const char* kNames[] = {"Available", "UnavailableDisabled", "UnavailableInvalid", "UnavailableMissing",
                                             "UnavailablePermission", "UnavailableUpdaterequired", "UnavailableUpdating",
                                             "UnavailableOther"};
    const auto i = static_cast<size_t>(status);
    return i < std::size(kNames) ? kNames[i] : "UnavailableOther";
}

Engine::Task<FirebaseSdk::DependencyStatus> FirebaseSdk::CheckAndFixDependenciesAsync() {
    ++checks;
    Engine::TaskCompletionSource<DependencyStatus> source;
    // The outcome is fixed at the time of the call; changing failCheck or answer before the post
    // runs affects only later checks.
    const bool fail = failCheck;
    const DependencyStatus status = answer;
    Engine::World::Current().Queue().Post([source, fail, status]() mutable {
        if (fail) source.TrySetException(std::make_exception_ptr(std::runtime_error("dependency check failed")));
        else source.TrySetResult(status);
    });
    return source.GetTask();
}

void FirebaseSdk::Record(SdkEvent event) {
    // A refused event throws before it is stored, so the list holds accepted events only.
    if (throwOnEvent) throw std::runtime_error("Firebase stand-in refuses the event " + event.name);
    events.push_back(std::move(event));
}

// The false flag marks an event logged without parameters; the other overloads pass true, even for
// an empty list.
void FirebaseSdk::LogEvent(const std::string& name) { Record(SdkEvent{name, {}, std::nullopt, false}); }

void FirebaseSdk::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    Record(SdkEvent{name, {{parameter, value}}, std::nullopt, true});
}

void FirebaseSdk::LogEvent(const std::string& name, const std::vector<std::pair<std::string, std::string>>& parameters) {
    Record(SdkEvent{name, parameters, std::nullopt, true});
}

}  // namespace Services
