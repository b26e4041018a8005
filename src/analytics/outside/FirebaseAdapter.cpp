/*
 * Sends analytics events to Firebase once its dependency check has succeeded. The builder starts
 * that check, attaches a continuation that sets up the user id, collection and messaging, and
 * hands the task to the adapter. Each event then asks CheckDependencyStatus, which reads the task
 * without waiting, and is dropped with a warning unless the result is Available. Until a built
 * adapter is stored in the world's statics, Instance returns a fallback without a task, which
 * drops its events.
 */
#include "analytics/outside/FirebaseAdapter.h"

#include "analytics/outside/FirebaseMessagingFacade.h"
#include "core/settings/Defs.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Text.h"
#include "platform/engine/World.h"

namespace Quillory::Analytics {

namespace {

const char* TaskStatusName(Engine::TaskStatus s) {
    switch (s) {
        case Engine::TaskStatus::Running: return "Running";
        case Engine::TaskStatus::RanToCompletion: return "RanToCompletion";
        case Engine::TaskStatus::Canceled: return "Canceled";
        case Engine::TaskStatus::Faulted: return "Faulted";
    }
    // Reached only by a value outside the listed enumerators.
    return "Running";
}

// A service error is logged and goes no further.
template <class F>
void Guarded(F&& call) {
    // Catches what derives from std::exception; anything else still passes to the caller.
    try {
        call();
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
    }
}

}  // namespace

std::shared_ptr<FirebaseAdapter> FirebaseAdapter::Builder::Build() const {
    auto task = Services::FirebaseSdk::Current().CheckAndFixDependenciesAsync();
    // Copied because the continuation may run after the builder is gone.
    const std::string userId = userId_;
    Engine::World* world = &Engine::World::Current();
    task.ContinueWith([world, userId](const DependencyTask& done) {
        // Makes the builder's world current again, since the SDK and the messaging facade are
        // looked up through per-world state and the continuation may run later.
        Engine::World::Scope scope(*world);
        if constexpr (Core::Defs::IsVerboseLogging) {
            Engine::Debug::Log(Engine::Format("[{0}] Status: {1}, {2}: {3}", "FirebaseAdapter.Builder+OnCheckAndFixDependencies",
                                              TaskStatusName(done.Status()), "userId", userId));
        }
        auto& sdk = Services::FirebaseSdk::Current();
        if (!userId.empty()) sdk.SetUserId(userId);
        sdk.SetAnalyticsCollectionEnabled(true);
        FirebaseMessagingFacade::EnsureInitialized();
    });
    // The task is moved last, after the continuation has been attached to it.
    return std::make_shared<FirebaseAdapter>(std::move(task));
}

void FirebaseAdapter::Builder::BuildAndSetInstance() const {
    Engine::World::Current().Statics<FirebaseAdapter>().built = Build();
}

std::shared_ptr<FirebaseAdapter> FirebaseAdapter::Instance() {
    auto& s = Engine::World::Current().Statics<FirebaseAdapter>();
    // The built adapter wins as soon as it exists. A caller that kept the fallback pointer from
    // earlier still holds the adapter without a task, so ask Instance again rather than storing
    // the result.
    if (s.built) return s.built;
    if (!s.fallback) s.fallback = std::make_shared<FirebaseAdapter>(std::nullopt);
    return s.fallback;
}

// True only for a task that completed successfully with Available. Otherwise the warning tells the
// cases apart: no task, a completed check with another result, or a task in some other state, for
// example "Status: Running" when an event comes too early.
bool FirebaseAdapter::CheckDependencyStatus() const {
    if (!dependencyStatus_) {
        Engine::Debug::LogWarning("[FirebaseAdapter.CheckDependencyStatus] _dependencyStatus: null");
        return false;
    }
    const auto& task = *dependencyStatus_;
    if (task.IsCompletedSuccessfully()) {
        // Result is read only behind the completion test; for an unfinished task there is no value
        // to read yet.
        const auto status = task.Result();
        if (status == Services::FirebaseSdk::DependencyStatus::Available) return true;
        Engine::Debug::LogWarning(Engine::Format("[{0}] {1}.Result: {2}", "FirebaseAdapter.CheckDependencyStatus",
                                                 "_dependencyStatus", Services::FirebaseSdk::NameOf(status)));
        return false;
    }
    Engine::Debug::LogWarning(Engine::Format("[{0}] {1}.Status: {2}", "FirebaseAdapter.CheckDependencyStatus",
                                             "_dependencyStatus", TaskStatusName(task.Status())));
    if (auto error = task.Exception()) {
        Engine::Debug::LogWarning("[FirebaseAdapter.CheckDependencyStatus] An error occurred during initialization");
        Engine::Debug::LogException(error);
    }
    return false;
}

void FirebaseAdapter::LogEventUnchecked(const std::string& eventId) {
    if (!CheckDependencyStatus()) return;
    Guarded([&] { Services::FirebaseSdk::Current().LogEvent(eventId); });
}

void FirebaseAdapter::LogEventUnchecked(const std::string& eventId, const AnalyticsParameters& parameters) {
    if (!CheckDependencyStatus()) return;
    Guarded([&] {
        auto& sdk = Services::FirebaseSdk::Current();
        // Picks the SDK overload by count: no parameters sends the bare event, one sends a single
        // name and value, and two or more send the whole list.
        if (parameters.empty()) sdk.LogEvent(eventId);
        else if (parameters.size() == 1) sdk.LogEvent(eventId, parameters[0].first, parameters[0].second);
        else sdk.LogEvent(eventId, parameters);
    });
}

// Unlike events, this setter and the ones below go straight to the SDK, with neither the
// dependency check nor Guarded, so an exception reaches the caller.
void FirebaseAdapter::SetSessionTimeoutDuration(double seconds) { Services::FirebaseSdk::Current().SetSessionTimeoutDuration(seconds); }
void FirebaseAdapter::SetAnalyticsCollectionEnabled(bool on) { Services::FirebaseSdk::Current().SetAnalyticsCollectionEnabled(on); }
void FirebaseAdapter::SetUserProperty(const std::string& name, const std::string& value) {
    Services::FirebaseSdk::Current().SetUserProperty(name, value);
}
void FirebaseAdapter::SetUserId(const std::string& id) { Services::FirebaseSdk::Current().SetUserId(id); }

}  // namespace Quillory::Analytics
