/*
 * Connects the analytics classes to the rest of the game. Component types go into the registry,
 * while Wire fills the hooks, links and event handlers through which the lobby, shop, windows and
 * match code reach analytics. In-battle counters are fed through these callbacks and read back
 * through the snapshot hook; the shop-visit timer gets its slide and offer events through two
 * subscribe functions. Those functions must be set before a timer is enabled, because OnEnable
 * takes the ones present at that moment.
 */
#include "analytics/AnalyticsModule.h"

#include "analytics/GameModeInBattleAnalytics.h"
#include "analytics/PlayerDeathRecords.h"
#include "modes/BaseGameModeController.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/controls/joystick/JoystickInput.h"
#include "abilities/BaseInGameAbiltiesReceiving.h"
#include "core/scene/Loader.h"
#include "match/scene/GameController.h"
#include "match/stats/PlayerStatistics.h"
#include "net/SignInNeighbours.h"
#include "net/ZenithTime.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "progress/analytics/InhouseAnalytics.h"
#include "progress/player/MyPlayerInfo.h"
#include "progress/sync/ProgressOperation.h"
#include "progress/sync/ProgressSyncManager.h"
#include "ui/WindowsManager.h"

#include "analytics/InhouseAnalyticsController.h"
#include "analytics/ShopVisitAnalytics.h"
#include "economy/shop/OfferAnalytics.h"
#include "economy/shop/ShopOffersManager.h"
#include "economy/shopui/ShopUI.h"
#include "lobby/LobbyController.h"

namespace Quillory::Analytics {

void AnalyticsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    InhouseAnalyticsController::Register(registry);
    ShopVisitAnalytics::Register(registry);
}

namespace {

namespace {

using Quillory::Analytics::AnalyticsEvents;
using Quillory::Analytics::InhouseAnalytics;
using Quillory::Analytics::InhouseAnalyticsController;
using Quillory::Analytics::ShopVisitAnalytics;

void StartController() {
    auto& world = Engine::World::Current();
    auto* object = world.CreateGameObject("InhouseAnalyticsController");
    // Kept across scene loads, so the controller goes on posting when the game moves between
    // scenes.
    world.DontDestroyOnLoad(object);
    object->AddComponent<InhouseAnalyticsController>();
    // The controller posts only once the server's clock is known; no scene holds the clock yet.
    if (!Quillory::ZenithTime::Instance()) {
        world.CreateGameObject("ZenithTime")->AddComponent<Quillory::ZenithTime>();
    }
}


// The lobby's shop-visit timer, one per lobby scene.
void AddShopVisitTimer(const Engine::Scene& scene) {
    // The name must match exactly; loading another scene adds no timer.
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
            // Stored for later: the next shop event reads this tag as the place the visit came
            // from.
            ShopVisitAnalytics::LastWindowTag() = tag;
            auto& progress = Quillory::ProgressSyncManager::Instance();
            // The event is recorded between BeginChanges and EndChanges so that it belongs to an
            // Analytics operation; both calls are needed around the send.
            progress.BeginChanges(Quillory::ProgressOperation::Analytics);
            AnalyticsEvents::SendWindowTime(InhouseAnalytics::Instance(), seconds, tag, next);
            progress.EndChanges();
        });

    // The shop-visit timer follows the lobby's slides and the offers bought in the shop.
    auto& visits = ShopVisitAnalytics::GetHooks();
    // Asked on each slide change; while it returns false the timer ignores the change.
    visits.shopExists = [] { return Quillory::ShopUI::Instance() != nullptr; };
    visits.subscribeSlideChanged = [](ShopVisitAnalytics::SlideHandler handler) -> ShopVisitAnalytics::Unsubscribe {
        auto& changed = Quillory::Lobby::LobbyController::SlideChanged();
        // Detach lets the subscription outlive this function, so the token is the means of ending
        // it. A null slide is passed on as false and therefore counts as leaving the shop.
        const auto token = changed.Add([handler](Quillory::UI::Slide* slide) {
            handler(slide && slide->type == Quillory::UI::SlideType::Shop);
        }).Detach();
        // The world is remembered because the unsubscribe may run while another one is current.
        // The scope makes the owner current again, so the token is removed from the event it was
        // added to. The pointer is raw: the unsubscribe has to run while that world still exists.
        Engine::World* owner = &Engine::World::Current();
        return [owner, token] {
            Engine::World::Scope scope(*owner);
            Quillory::Lobby::LobbyController::SlideChanged().Remove(token);
        };
    };
    visits.subscribeOfferClicked = [](ShopVisitAnalytics::OfferHandler handler) -> ShopVisitAnalytics::Unsubscribe {
        using Quillory::ShopOffersManager;
        const auto token = ShopOffersManager::S().OfferPurchasedAmong.Add(
            [handler](const ShopOffersManager::OfferPtr& offer, const std::vector<ShopOffersManager::OfferPtr>& onSale) {
                // Without an offer there is nothing to report, so the handler is not called.
                if (!offer) return;
                std::vector<ShopVisitAnalytics::Offer> shown;
                for (const auto& o : onSale) {
                    // Null entries are dropped, so the shown list can be shorter than the list on
                    // sale: three entries with one null give two.
                    if (o) shown.push_back(Quillory::OfferAnalytics::ToAnalytics(*o));
                }
                handler(Quillory::OfferAnalytics::ToAnalytics(*offer), shown);
            }).Detach();
        // Same pattern as the slide subscription: the token is valid for this world's manager, so
        // removal has to happen with that world current.
        Engine::World* owner = &Engine::World::Current();
        return [owner, token] {
            Engine::World::Scope scope(*owner);
            ShopOffersManager::S().OfferPurchasedAmong.Remove(token);
        };
    };

    // The shop-visit timer stands in each lobby scene.
    world.Scenes().sceneLoaded.Add(
        [](Engine::Scene scene, Engine::LoadSceneMode) { AddShopVisitTimer(scene); }).Detach();

    auto& events = AnalyticsEvents::GetHooks();
    events.selectedCat = [] { return Quillory::Player::MyPlayerInfo::SelectedCatItem(); };
    // Taken when the event asks for it, so the counters are those of that moment and not of the
    // wiring.
    events.inBattleSnapshot = [] { return Quillory::Analytics::GameModeInBattleAnalytics::Instance().Snapshot(); };
    // The funnel step after each of the first matches' rewards, in the statistics' Analytics batch.
    Quillory::Match::PlayerStatistics::GetLinks().analyticsEvent = [](const std::string& step) {
        // No batch is opened here, unlike in the window reporter, since the statistics code calls
        // this within its own.
        AnalyticsEvents::SendEvent10(InhouseAnalytics::Instance(), 0, step, std::string());
    };
    // The local player's in-battle counters, from zero at each match start.
    using Quillory::Match::GameController;
    GameController::S().matchStarted.Add(Engine::EventKey::Of(&GameController::S()),
                                         [] { Quillory::Analytics::GameModeInBattleAnalytics::Instance().Reset(); }).Detach();
    // Bound by interface, so match code can report kills and deaths without including the
    // analytics headers.
    Engine::Services::Of(world).Bind<Quillory::Match::IPlayerDeathRecords>(
        std::make_shared<Quillory::Analytics::PlayerDeathRecords>());
    Quillory::Match::JoystickInput::S().defaults.markAutoRunUsed = [] {
        Quillory::Analytics::GameModeInBattleAnalytics::Instance().MarkAutorun();
    };
    // A second way to the same Reset as the match start. When both run with nothing counted in
    // between, the later one finds the counters already at zero.
    Quillory::Modes::BaseGameModeController::S().defaults.resetInBattleAnalytics = [] { Quillory::Analytics::GameModeInBattleAnalytics::Instance().Reset(); };
    // Each call adds one under the given name, so three uses of one ability are reported as a
    // count of 3.
    Quillory::Abilities::BaseInGameAbiltiesReceiving::S().countAbilityUse = [](const std::string& ability) {
        Quillory::Analytics::GameModeInBattleAnalytics::Instance().AddAbilityUse(ability);
    };
    // The socket sign-in carries the common parameters too.
    Quillory::SignInNeighbours::Current().addAnalyticsParameters = [](Engine::Json& payload) {
        AnalyticsEvents::AddCommonParameters(payload);
    };
}

}  // namespace

// The argument is not used: the current world is the one wired, so the caller must have made the
// intended world current first.
void AnalyticsModule::Wire(Engine::World&) {
    WireAnalytics(Engine::World::Current());
}

}  // namespace Quillory::Analytics
