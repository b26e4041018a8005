#include "bootstrap/AnalyticsWiring.h"

#include "analytics/GameModeInBattleAnalytics.h"
#include "analytics/InhouseAnalyticsController.h"
#include "analytics/ShopVisitAnalytics.h"
#include "core/scene/Loader.h"
#include "devtools/FPSCounter.h"
#include "match/scene/GameController.h"
#include "match/stats/PlayerStatistics.h"
#include "net/SignInNeighbours.h"
#include "net/ZenithTime.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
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

// The developer frame-rate overlay of the match (it shows only in developer builds).
void AddFrameRateOverlay() {
    Quillory::Match::GameController::S().matchStarted.Add([] {
        auto& world = Engine::World::Current();
        if (!world.FindObjectOfType<Quillory::FPSCounter>(true)) {
            world.CreateGameObject("FPSCounter")->AddComponent<Quillory::FPSCounter>();
        }
    });
}

// The lobby's shop-visit timer, one per lobby scene.
void AddShopVisitTimer(const Engine::Scene& scene) {
    if (scene.name != "Lobby") return;
    auto& world = Engine::World::Current();
    world.CreateGameObject("ShopVisitAnalytics")->AddComponent<ShopVisitAnalytics>();
}

}  // namespace

void WireAnalytics(Engine::World& world) {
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
    AddFrameRateOverlay();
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
