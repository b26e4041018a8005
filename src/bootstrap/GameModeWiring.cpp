/*
 * Connects the game mode controller to the match, world, spawn, analytics and progress code by
 * filling their function slots with small lambdas. Most lambdas look up the live controller when
 * they are called, not when they are stored, so the wiring can run before any match exists. Those
 * that find no controller do nothing or return a neutral answer. The slots have to be filled
 * before the code that calls them runs. The selection in GlobalGameModeInfo is the shared state
 * behind the mode name, map and team size.
 */
#include "bootstrap/GameModeWiring.h"

#include "bootstrap/BattleRoyaleModeWiring.h"
#include "bootstrap/GemsGrabModeWiring.h"

#include <cmath>
#include <iterator>
#include <optional>
#include <utility>

#include "analytics/GameModeInBattleAnalytics.h"
#include "core/scene/SceneLoader.h"
#include "core/tools/RandomSource.h"
#include "match/player/entity/PlayerBaseEntity.h"
#include "match/room/PhotonConnectionManager.h"
#include "match/room/RealtimePlayerProperties.h"
#include "match/scene/GameController.h"
#include "match/stats/PlayerStatistics.h"
#include "match/world/SpawnSystemController.h"
#include "match/world/WorldController.h"
#include "matchbase/InGameTargets.h"
#include "modes/BaseGameModeController.h"
#include "modes/GlobalGameModeInfo.h"
#include "modes/ModeTokensRewardsConfig.h"
#include "net/config/RemoteConfigs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "progress/analytics/AnalyticsEvents.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "progress/sync/ProgressSyncManager.h"

namespace Bootstrap {

using Quillory::Match::GameController;
using Quillory::Match::SpawnSystemController;
using Quillory::Match::WorldController;
using Quillory::Modes::BaseGameModeController;
using Quillory::Modes::GlobalGameModeInfo;

namespace {

// The analytics' mode name and map of the current selection.
std::pair<std::string, std::string> ModeSelection() {
    // The mode's number indexes kNames, so the order of the names must follow the enum's values:
    // mode 3 gives GemsGrab. Numbers of 8 and above fail the size check and give an empty name but
    // still return the map. Without a selection both strings are empty; the name None is used only
    // when a selection holds mode 0.
    const auto s = GlobalGameModeInfo::Selection();
    static constexpr const char* kNames[] = {"None",     "TeamDeathmatch",     "Deathmatch",         "GemsGrab",
                                             "BattleRoyale", "BattleRoyaleTest", "FirstStepsTutorial", "BattleRoyaleTraining"};
    const auto i = s ? static_cast<size_t>(s->GameMode) : 0;
    const std::string name = s && i < std::size(kNames) ? kNames[i] : std::string();
    return {name, s ? s->Map : std::string()};
}

}  // namespace

// Meant to run once at startup. Most lines assign a slot and would merely overwrite it, but the
// lobby handler is added to an event, so a second run would add it again.
void WireGameModes() {
    // The address is stored, not a copy, so the loader reads whatever the current selection is at
    // that moment.
    Core::SceneLoader::Hooks().selections = &GlobalGameModeInfo::Current();
    // The lobby's own choice applies again in the lobby (the lobby controller's creation clears
    // the common selection; the lobby has no controller object yet, so its loading does).
    Core::SceneLoader::Hooks().lobbyLoading.Add([] { GlobalGameModeInfo::SetCommonSelection(nullptr); });
    Quillory::RemoteConfigs::SetValueType<Quillory::Modes::ModeTokensRewardsConfig>(
        Quillory::RemoteConfigs::Row::BattleRewardTokens);

    // The room plugin's parameters come from the whole selection, its extra option included.
    Quillory::Match::PhotonConnectionManager::S().links.modeSelection = [] {
        // With no selection the default-built value is returned, so its member defaults are what
        // the room plugin receives.
        Quillory::Match::PhotonConnectionManager::ModeSelection m;
        if (const auto s = GlobalGameModeInfo::Selection()) {
            m.gameMode = static_cast<int32_t>(s->GameMode);
            m.map = s->Map;
            m.additionalOption = s->AdditionalGameModeOption;
            m.teamSize = s->TeamSize;
        }
        return m;
    };

    // The match controller hands control to the mode and the spawn system.
    auto& gc = GameController::S().defaults;
    gc.requestSpawn = [](bool reconnect) {
        if (auto* m = BaseGameModeController::Instance()) m->Initialize(reconnect);
    };
    // A missing mode controller counts as not ready, the same answer as a controller that is still
    // waiting.
    gc.spawnPointsReceived = [] {
        const auto* m = BaseGameModeController::Instance();
        return m && m->IsReady();
    };
    // Both controllers are needed: the mode handles the event and the match controller supplies
    // the player.
    gc.localPlayerSpawned = [] {
        auto* m = BaseGameModeController::Instance();
        auto* c = GameController::Instance();
        if (m && c) m->HandlePlayerEvent(c->LocalPlayer());
    };
    gc.playerReconnected = [](const std::string& id) {
        if (auto* m = BaseGameModeController::Instance()) m->OnPlayerReconnected(id);
    };
    gc.restoreScores = [](const Realtime::RealtimeArgs& args) {
        if (auto* m = BaseGameModeController::Instance()) m->ApplyReconnectInfo(args);
    };
    gc.spawnReconnected = [](const std::string& id, int32_t team) {
        if (auto* s = SpawnSystemController::Instance()) s->BuildSpawnList(id, team);
    };

    auto& mode = BaseGameModeController::S().defaults;
    mode.matchMayStart = [] {
        if (auto* c = GameController::Instance()) c->SetReadyToStart();
    };
    mode.localPlayerId = [] { return Quillory::MyPlayerInfo::PlayerId(); };
    mode.resetInBattleAnalytics = [] { Quillory::Analytics::GameModeInBattleAnalytics::Instance().Reset(); };
    // beginBatch and endBatch are two halves of one batch, so every begin needs its end, on early
    // exits too.
    mode.beginBatch = [](Quillory::ProgressOperation op) { Quillory::ProgressSyncManager::Instance().BeginChanges(op); };
    mode.endBatch = [] { Quillory::ProgressSyncManager::Instance().EndChanges(); };
    mode.matchesCount = [] {
        return Quillory::Match::PlayerStatistics::Get(Quillory::Match::PlayerStatistics::AllBattles);
    };
    mode.activeSceneName = [] { return Engine::SceneManager::Current().GetActiveScene().name; };
    using Quillory::Analytics::AnalyticsEvents;
    using Quillory::Analytics::InhouseAnalytics;
    mode.sendEvent10 = [](int32_t number, const std::string& text1, const std::string& text2) {
        AnalyticsEvents::SendEvent10(InhouseAnalytics::Instance(), number, text1, text2);
    };
    mode.sendMatchStarted = [] { AnalyticsEvents::SendMatchStart(InhouseAnalytics::Instance(), {}); };
    // The duration is not an event of its own; it is sent as part of the match end event.
    mode.sendMatchDuration = [](int32_t seconds) { AnalyticsEvents::SendMatchEnd(InhouseAnalytics::Instance(), seconds); };
    // The catalogue's mode text and match averages come from the selection and the mode controller.
    auto& events = AnalyticsEvents::GetHooks();
    events.modeSelection = [] { return ModeSelection(); };
    // No mode controller means no counters at all, which differs from counters that hold no
    // samples.
    events.matchCounters = []() -> std::optional<AnalyticsEvents::MatchCounters> {
        const auto* m = BaseGameModeController::Instance();
        if (!m) return std::nullopt;
        // An empty counter is reported as -1, so that it cannot be mistaken for a real zero. With
        // no ping samples both ping values are -1; with an average of 45 the 45 passes through.
        // The worst cases differ in direction: highest for ping, lowest for frame rate. The value
        // is computed before the count is tested, so Average, Max and Min are also called on empty
        // counters.
        const auto orNone = [](const Core::AverageCounter& c, float v) { return c.Count() == 0 ? -1.0f : v; };
        return AnalyticsEvents::MatchCounters{orNone(m->PingAverage, m->PingAverage.Average()),
                                              orNone(m->PingAverage, m->PingAverage.Max()),
                                              orNone(m->FrameRateAverage, m->FrameRateAverage.Average()),
                                              orNone(m->FrameRateAverage, m->FrameRateAverage.Min())};
    };
    // The team comes from the realtime player's properties, so it does not depend on a spawned
    // player object.
    mode.localTeam = [] {
        const auto& client = Realtime::RealtimeClient::Instance();
        return Quillory::Match::RealtimePlayerProperties::GetTeam(client.LocalPlayer());
    };
    mode.localPlayer = []() -> Quillory::Match::PlayerBaseEntity* {
        auto* c = GameController::Instance();
        return c ? c->LocalPlayer() : nullptr;
    };
    // Answers false both for an unknown id and when there is no targets object.
    mode.isRegisteredPlayer = [](const std::string& id) {
        const auto* targets = Quillory::Match::InGameTargets::Instance();
        return targets && targets->GetPlayerById(id) != nullptr;
    };

    auto& world = WorldController::S().defaults;
    world.cameraSide = [] {
        auto* m = BaseGameModeController::Instance();
        return m ? m->CameraSide() : 0;
    };
    // The event is taken from S() and not from the live instance, so listeners can attach before a
    // mode controller is created.
    world.modeCreatedEvent = [] { return &BaseGameModeController::S().Created; };

    auto& spawn = SpawnSystemController::S().defaults;
    spawn.currentMode = [] { return GlobalGameModeInfo::CurrentGameMode(); };
    spawn.randomIndex = [](int32_t count) { return Core::RandomSource::Shared().Next(count); };

    WireBattleRoyaleMode();
    WireGemsGrabMode();
}

}  // namespace Bootstrap
