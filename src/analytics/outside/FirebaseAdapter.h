#pragma once
#include <memory>
#include <optional>
#include <string>

#include "analytics/outside/AnalyticsAdapter.h"
#include "platform/engine/Task.h"
#include "platform/services/FirebaseSdk.h"

namespace Quillory::Analytics {

// Firebase Analytics. Events wait for nothing: until the dependency check has ended with the
// service available they are dropped with a warning.
class FirebaseAdapter : public AnalyticsAdapter {
public:
    using DependencyTask = Engine::Task<Services::FirebaseSdk::DependencyStatus>;

    struct Statics {
        std::shared_ptr<FirebaseAdapter> built;
        std::shared_ptr<FirebaseAdapter> fallback;
    };

    class Builder {
    public:
        const std::string& UserId() const { return userId_; }
        void SetUserId(std::string id) { userId_ = std::move(id); }
        std::shared_ptr<FirebaseAdapter> Build() const;
        void BuildAndSetInstance() const;

    private:
        std::string userId_;
    };

    // The built instance, else a default one that has no dependency check.
    static std::shared_ptr<FirebaseAdapter> Instance();

    explicit FirebaseAdapter(std::optional<DependencyTask> dependencyStatus) : dependencyStatus_(std::move(dependencyStatus)) {}

    bool CheckDependencyStatus() const;
    void LogEventUnchecked(const std::string& eventId) override;
    void LogEventUnchecked(const std::string& eventId, const AnalyticsParameters& parameters) override;
    void SetSessionTimeoutDuration(double seconds);
    void SetAnalyticsCollectionEnabled(bool on);
    void SetUserProperty(const std::string& name, const std::string& value);
    void SetUserId(const std::string& id);

private:
    std::optional<DependencyTask> dependencyStatus_;
};

}  // namespace Quillory::Analytics
