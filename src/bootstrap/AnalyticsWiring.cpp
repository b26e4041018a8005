#include "bootstrap/AnalyticsWiring.h"

#include "analytics/AnalyticsComponents.h"
#include "analytics/GameModeInBattleAnalytics.h"
#include "analytics/InhouseAnalyticsController.h"
#include "analytics/ShopVisitAnalytics.h"
#include "core/scene/Loader.h"
#include "core/singletons/CoroutineRunner.h"
#include "core/tools/AverageCounter.h"
#include "devtools/FPSCounter.h"
#include "match/scene/GameController.h"
#include "match/stats/PlayerStatistics.h"
#include "net/SignInNeighbours.h"
#include "net/ZenithTime.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"
#include "ui/WindowsManager.h"

namespace Bootstrap {

namespace {

using Quillory::Analytics::AnalyticsEvents;
using Quillory::Analytics::InhouseAnalytics;
using Quillory::Analytics::InhouseAnalyticsController;
using Quillory::Analytics::ShopVisitAnalytics;

void StartController() {
    auto& world = Engine::World::Current();
    auto* object = world.CreateGameObject("InhouseAnalyticsController");
    world.DontDestroyOnLoad(object);
    object->AddComponent<InhouseAnalyticsController>();
    // The controller posts only once the server's clock is known; no scene holds the clock yet.
    if (!Quillory::ZenithTime::Instance()) {
        world.CreateGameObject("ZenithTime")->AddComponent<Quillory::ZenithTime>();
    }
}

// The match's frame-rate and ping averages that the match events read, from each match start, and
// the developer frame-rate overlay of the match (it shows only in developer builds).
struct MatchAverages {
    Core::AverageCounter fps;
    Core::AverageCounter ping;
};

float AverageOrNone(const Core::AverageCounter& c) { return c.Max() == Core::AverageCounter::kMaxStart ? -1.0f : c.Average(); }
float MaxOrNone(const Core::AverageCounter& c) { return c.Max() == Core::AverageCounter::kMaxStart ? -1.0f : c.Max(); }
float MinOrNone(const Core::AverageCounter& c) { return c.Min() == Core::AverageCounter::kMinStart ? -1.0f : c.Min(); }

void WireMatchAverages() {
    using Quillory::Match::GameController;
    GameController::S().matchStarted.Add([] {
        auto& averages = Engine::World::Current().Get<MatchAverages>();
        averages.fps.Reset();
        averages.ping.Reset();
        auto& world = Engine::World::Current();
        if (!world.FindObjectOfType<Quillory::FPSCounter>(true)) {
            world.CreateGameObject("FPSCounter")->AddComponent<Quillory::FPSCounter>();
        }
        // The funnel's match-start step, for the first matches outside the tutorial.
        if (world.Scenes().GetActiveScene().name == "Tutorial") return;
        auto& progress = Quillory::ProgressSyncManager::Instance();
        progress.BeginChanges(Quillory::ProgressOperation::Analytics);
        AnalyticsEvents::SendFunnelStep(InhouseAnalytics::Instance(), "StartMatch_{0}",
                                        Quillory::Match::PlayerStatistics::Get(Quillory::Match::PlayerStatistics::AllBattles));
        progress.EndChanges();
    });
    Core::CoroutineRunner::AddFrameHandler([] {
        auto* game = GameController::Instance();
        const float dt = Engine::Time::unscaledDeltaTime();
        if (game && game->IsMatchRunning() && dt > 0.0f) Engine::World::Current().Get<MatchAverages>().fps.AddSample(1.0f / dt);
    });
    AnalyticsEvents::GetHooks().matchCounters = []() -> std::optional<AnalyticsEvents::MatchCounters> {
        if (!GameController::Instance()) return std::nullopt;
        const auto& a = Engine::World::Current().Get<MatchAverages>();
        return AnalyticsEvents::MatchCounters{AverageOrNone(a.ping), MaxOrNone(a.ping), AverageOrNone(a.fps),
                                              MinOrNone(a.fps)};
    };
}

// The lobby's shop-visit timer, one per lobby scene.
void AddShopVisitTimer(const Engine::Scene& scene) {
    if (scene.name != "Lobby") return;
    auto& world = Engine::World::Current();
    world.CreateGameObject("ShopVisitAnalytics")->AddComponent<ShopVisitAnalytics>();
}

}  // namespace

void WireAnalytics(Engine::World& world) {
    Quillory::Analytics::AnalyticsComponents::Register(world.Registry());
    Core::Loader::AddManagerInitializer("InhouseAnalytics", &StartController);

    // A window left after a second or more: where a shop visit comes from, and its (empty) event.
    Quillory::UI::WindowsManager::SetWindowTimeReporter(
        [](int32_t seconds, const std::string& tag, const std::string& next) {
            ShopVisitAnalytics::LastWindowTag() = tag;
            auto& progress = Quillory::ProgressSyncManager::Instance();
            progress.BeginChanges(Quillory::ProgressOperation::Analytics);
            AnalyticsEvents::SendWindowTime(InhouseAnalytics::Instance(), seconds, tag, next);
            progress.EndChanges();
        });

    // The lobby scene and its shop are not built yet: the timer stands in the lobby scene, and the
    // slide and offer subscriptions stay empty until the lobby and the shop fill these hooks.
    world.Scenes().sceneLoaded.Add(
        [](Engine::Scene scene, Engine::LoadSceneMode) { AddShopVisitTimer(scene); });

    auto& events = AnalyticsEvents::GetHooks();
    events.selectedCat = [] { return Quillory::Player::MyPlayerInfo::SelectedCatItem(); };
    events.inBattleSnapshot = [] { return Quillory::Analytics::GameModeInBattleAnalytics::Instance().Snapshot(); };
    WireMatchAverages();
    // The funnel step after each of the first matches' rewards, in the statistics' Analytics batch.
    Quillory::Match::PlayerStatistics::GetLinks().analyticsEvent = [](const std::string& step) {
        AnalyticsEvents::SendEvent10(InhouseAnalytics::Instance(), 0, step, std::string());
    };
    // The socket sign-in carries the common parameters too.
    Quillory::SignInNeighbours::Current().addAnalyticsParameters = [](Engine::Json& payload) {
        AnalyticsEvents::AddCommonParameters(payload);
    };
}

void UseAnalyticsServer(const std::string& httpBase) {
    InhouseAnalyticsController::SetDefaultUrl(httpBase + "/event_stat_add_pl.php");
}

}  // namespace Bootstrap
