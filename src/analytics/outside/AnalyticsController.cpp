/*
 * Builds the outside analytics adapters one after another and adds them to the shared composite
 * from AnalyticsIds. The player's id is read once and handed to the builders that take one, and a
 * table of steps is run in order, each under its own guard. A flag in the world's statics keeps
 * the whole sequence to one run.
 */
#include "analytics/outside/AnalyticsController.h"

#include <functional>

#include "analytics/outside/AnalyticsIds.h"
#include "analytics/outside/AppsFlyerAdapter.h"
#include "analytics/outside/AttributionManager.h"
#include "analytics/outside/FacebookAdapter.h"
#include "analytics/outside/FirebaseAdapter.h"
#include "analytics/outside/FlurryAdapter.h"
#include "core/platform/PlayerIdentity.h"
#include "core/settings/Defs.h"
#include "platform/engine/Debug.h"
#include "platform/engine/World.h"

namespace Quillory::Analytics {

std::string AnalyticsController::GetUserId() {
    try {
        return Core::PlayerIdentity::PlayerId();
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e);
        // The failure ends here, so InitializeAnalytics goes on to its steps even when the
        // player's id cannot be read.
        return {};
    }
}

void AnalyticsController::InitializeAnalytics() {
    auto& s = Engine::World::Current().Statics<AnalyticsController>();
    if (s.initialized) return;
    const std::string userId = GetUserId();
    auto& composite = AnalyticsIds::Instance();
    struct Step {
        const char* name;
        const char* error;
        // The lambdas capture userId and composite by reference, which holds because they run
        // before this function returns.
        std::function<void()> run;
    };
    const Step steps[] = {
        {"FirebaseAdapter", "[AnalyticsController.InitializeAnalytics] An error occurred while initializing FirebaseAdapter.",
         [&] {
             FirebaseAdapter::Builder builder;
             builder.SetUserId(userId);
             // The instance is built before it is fetched and added, so a build that throws leaves
             // this adapter out of the composite.
             builder.BuildAndSetInstance();
             composite.Add(FirebaseAdapter::Instance());
         }},
        {"AppsFlyerAdapter", "[AnalyticsController.InitializeAnalytics] An error occurred while initializing AppsFlyerAdapter.",
         [&] {
             AppsFlyerAdapter::Builder builder;
             builder.SetCustomerUserId(userId);
             builder.BuildAndSetInstance(AnalyticsIds::AttributionDevKey(), AnalyticsIds::StoreAppId());
             composite.Add(AppsFlyerAdapter::Instance());
         }},
        {"FlurryAdapter", "[AnalyticsController.InitializeAnalytics] An error occurred while initializing FlurryAdapter.",
         [&] {
             FlurryAdapter::Builder builder;
             builder.WithCrashReporting(true)
                 .WithLogEnabled(Core::Defs::IsVerboseLogging)
                 .WithLogLevel(FlurryAdapter::LogLevelWarn)
                 .WithMessaging(false);
             builder.SetUserId(userId);
             builder.BuildAndSetInstance(AnalyticsIds::FlurryApiKey());
             composite.Add(FlurryAdapter::Instance());
         }},
        {"AttributionManager", "[AnalyticsController.InitializeAnalytics] An error occurred while initializing AttributionManager.",
         [] { AttributionManager::EnsureCreated(); }},
        {"FacebookAdapter", "[AnalyticsController.InitializeAnalytics] An error occurred while initializing FacebookAdapter",
         [&] { composite.Add(FacebookAdapter::Instance()); }},
    };
    // The table's order is the order in which adapters join the composite; the AttributionManager
    // step adds nothing to it.
    for (const auto& step : steps) {
        if constexpr (Core::Defs::IsVerboseLogging) {
            Engine::Debug::Log(std::string("[AnalyticsController.InitializeAnalytics] Initializing ") + step.name +
                               ". userId: " + userId);
        }
        try {
            step.run();
        } catch (const std::exception& e) {
            Engine::Debug::LogError(step.error);
            Engine::Debug::LogException(e);
        }
    }
    // Set after the loop even if steps failed, so a failed adapter is not tried again while these
    // statics live.
    s.initialized = true;
}

}  // namespace Quillory::Analytics
