/*
 * Joins the end of a match to its reward and result screen by filling in callbacks that other
 * subsystems call. Wire binds the end-of-match service with StartMatchResult as its fallback, then
 * sets the gems-grab hooks, the screen's links and the reward statistics. On the fallback path the
 * local place is read from the scores, ResultRoutine pauses if a team won, and OpenMatchResult
 * calculates the reward and shows the screen. The battle-royale display reaches OpenMatchResult
 * through openRewardWindow, while gems grab passes its rewards straight to BattleRewardUI::Show.
 */
#include "economy/rewards/EconomyRewardsModule.h"

#include <memory>

#include "economy/rewards/MatchEndService.h"

#include <exception>
#include <stdexcept>
#include <string>
#include "core/scene/SceneLoader.h"
#include "core/settings/Defs.h"
#include "core/singletons/CoroutineRunner.h"
#include "core/sounds/GameInterfaceMusicController.h"
#include "economy/rewards/TrophiesRewardTable.h"
#include "lobby/LobbyController.h"
#include "lobby/players/PlayersInfoService.h"
#include "match/stats/PlayerStatistics.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "modes/GlobalGameModeInfo.h"
#include "modes/hud/BattleRoyaleUI.h"
#include "platform/engine/Debug.h"
#include "net/config/RemoteConfigs.h"
#include "platform/engine/SceneManager.h"

#include <any>
#include "abilities/PlayerAbilitiesController.h"
#include "core/tools/RandomSource.h"
#include "economy/rewards/BattleReward.h"
#include "match/room/PhotonConnectionManager.h"
#include "match/room/RealtimePlayerProperties.h"
#include "match/world/pickables/PickableManager.h"
#include "modes/GemsGrabGameModeController.h"
#include "modes/GemsGrabInGameAbiltiesReceiving.h"
#include "modes/hud/GemsGrabMatchResultsUI.h"
#include "modes/hud/InGameUI.h"
#include "modes/hud/StatsTableController.h"
#include "platform/engine/GameObject.h"
#include "platform/realtime/RealtimeClient.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "platform/engine/Services.h"
#include "platform/engine/World.h"

#include "economy/rewards/BattleRewardUI.h"
#include "economy/rewards/NewCatObtainerController.h"
#include "economy/rewards/TotalRewardsUI.h"

namespace Quillory {

void EconomyRewardsModule::RegisterTypes(Engine::ComponentRegistry& registry) {
    BattleRewardUI::Register(registry);
    NewCatObtainerController::Register(registry);
    TotalRewardsUI::Register(registry);
}

namespace {

using Quillory::Match::MatchResult;

void WireGemsGrabMode() {
    auto& gg = Quillory::Modes::GemsGrabGameModeController::GgS().defaults;
    // Looks InGameUI up on each call instead of capturing it, so the hook can be set before that
    // UI exists. Without one the parent is null; without a dedicated parent object the UI's own
    // transform serves.
    gg.gameModeUiParent = []() -> Engine::Transform* {
        auto* root = Quillory::Hud::InGameUI::Instance();
        if (!root) return nullptr;
        return root->parentForGameModeUI ? root->parentForGameModeUI.Get() : root->transform();
    };
    // A float holds every integer up to 1 << 24 exactly, so a draw below that bound stays below 1
    // after the division: 16777215 / 16777216 does not round up. A larger bound would lose this.
    gg.random01 = [] { return static_cast<float>(Core::RandomSource::Shared().Next(1 << 24)) / float(1 << 24); };
    gg.throwGem = [](glm::vec3 start, glm::vec3 landing) {
        if (auto* pickables = Quillory::Match::PickableManager::Instance())
            pickables->ThrowPickable(Quillory::Match::PickableType::Gem, start, landing);
    };

    // Team deathmatch, deathmatch and gems grab buy abilities with points.
    Quillory::Abilities::PlayerAbilitiesController::S().defaults.addModeReceiver =
        [](Quillory::Abilities::PlayerAbilitiesController& c) -> Quillory::Abilities::BaseInGameAbiltiesReceiving* {
        return c.gameObject()->AddComponent<Quillory::Modes::GemsGrabInGameAbiltiesReceiving>();
    };

    auto& table = Quillory::Hud::StatsTableController::S().defaults;
    table.localTeam = [] {
        return Quillory::Match::RealtimePlayerProperties::GetTeam(Realtime::RealtimeClient::Instance().LocalPlayer());
    };
    // The same id that LocalPlace uses as its key into the score table.
    table.localAccountId = [] { return Quillory::MyPlayerInfo::PlayerId(); };

    auto& results = Quillory::Hud::GemsGrabMatchResultsUI::S().defaults;
    // The argument order is result, team size, place, as Calculate expects; both numbers are
    // int32_t, so swapping them would still compile.
    results.calculateRewards = [](MatchResult result, int32_t perTeam, int32_t place) {
        return std::any(Quillory::BattleReward::Calculate(result, perTeam, place));
    };
    results.rewardWindowOpen = [] { return Quillory::BattleRewardUI::IsShown(); };
    results.openRewardWindow = [](Engine::Transform* parent, MatchResult result, int32_t place, const std::any& rewards) {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, and the
        // screen then opens with default rewards. The match depends on calculateRewards storing
        // exactly BattleReward::Rewards.
        const auto* r = std::any_cast<Quillory::BattleReward::Rewards>(&rewards);
        Quillory::BattleRewardUI::Show(parent, result, place, r ? *r : Quillory::BattleReward::Rewards{});
    };
    results.disconnect = [] {
        if (auto* room = Quillory::Match::PhotonConnectionManager::Instance()) room->Disconnect();
    };
}

}  // namespace

namespace {

// Declared ahead because ResultRoutine and WireResultScreen, in the nested namespace below, refer
// to OpenMatchResult before its definition.
void StartMatchResult(Quillory::Match::MatchResult result, int32_t winningTeam, int32_t teamSize,
                      const Quillory::Modes::BaseGameModeController::ScoreTable& scores);
void OpenMatchResult(Engine::Transform* parent, Quillory::Match::MatchResult result, int32_t place,
                     int32_t playersPerTeam);

namespace {

using Quillory::Match::MatchResult;


// After the match-end banner's pause: the reward of the match, then its result screen. An error
// is logged and the lobby loaded.
Engine::Routine ResultRoutine(MatchResult result, int32_t winningTeam, int32_t teamSize, int32_t place) {
    // A winningTeam of 0 or less skips the three seconds, so the screen opens without that pause.
    if (winningTeam > 0) co_await Engine::WaitForSeconds(3.0f);
    // The routine runs apart from StartMatchResult, whose own try block cannot catch what is
    // thrown after a pause, so opening the screen needs its own handler.
    try {
        OpenMatchResult(nullptr, result, place, teamSize);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("Error on getting battle rewards!:") + e.what());
        if (auto* loader = Core::SceneLoader::Instance()) loader->ForceLoadLobby();
    }
}

// The place is the amount of the player's CommonScore cell: an amount of 3 gives place 3, and a
// missing cell gives 0. A player absent from the table altogether throws, which StartMatchResult
// catches. Battle-royale training in a demo build answers 1 before the table is looked at.
int32_t LocalPlace(const Quillory::Modes::BaseGameModeController::ScoreTable& scores) {
    using Quillory::Match::GameMode;
    if (Core::Defs::IsDemoBuild() && Quillory::Modes::GlobalGameModeInfo::CurrentGameMode() == GameMode::BattleRoyaleTraining) {
        return 1;
    }
    auto cells = scores.find(Quillory::MyPlayerInfo::PlayerId());
    if (cells == scores.end()) throw std::runtime_error("the local player has no score entry");
    auto common = cells->second.find(Quillory::Modes::ScoreType::CommonScore);
    return common != cells->second.end() ? common->second.amount : 0;
}

void WireResultScreen() {
    auto& ui = Quillory::BattleRewardUI::GetLinks();
    // The connection manager is fetched when the link is called, so one created or replaced after
    // wiring is still found.
    ui.disconnectRealtime = [] {
        if (auto* cm = Quillory::Match::PhotonConnectionManager::Instance()) cm->Disconnect();
    };
    ui.playResultMusic = [](MatchResult result) {
        auto* music = Core::GameInterfaceMusicController::Instance();
        if (!music) return;
        music->StopBattleMusic();
        if (result == MatchResult::Defeat) music->PlayDefeat();
        if (result == MatchResult::Victory) music->PlayVictory();
        music->PlayVictory();
        music->PlayResult();
    };
    // Battle royale's display gets the function itself, so an exception from OpenMatchResult
    // reaches that caller and not the handler in ResultRoutine.
    Engine::World::Current().Statics<Quillory::Hud::BattleRoyaleUI>().defaults.openRewardWindow = &OpenMatchResult;
}

}  // namespace

void StartMatchResult(MatchResult result, int32_t winningTeam, int32_t teamSize,
                      const Quillory::Modes::BaseGameModeController::ScoreTable& scores) {
    int32_t place = 0;
    try {
        place = LocalPlace(scores);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("Error on getting battle rewards!:") + e.what());
        if (auto* loader = Core::SceneLoader::Instance()) loader->ForceLoadLobby();
        // Without a place there is nothing to reward, so the routine is not started and the result
        // screen does not compete with the lobby load.
        return;
    }
    // The place has been read by now and the routine takes plain values, so the scores reference
    // need not outlive this call.
    Core::CoroutineRunner::Start(ResultRoutine(result, winningTeam, teamSize, place));
}

void OpenMatchResult(Engine::Transform* parent, MatchResult result, int32_t place, int32_t playersPerTeam) {
    const auto rewards = Quillory::BattleReward::Calculate(result, playersPerTeam, place);
    // Show reports failure by returning null; throwing here lets ResultRoutine handle it like a
    // failed calculation, with a log entry and the lobby.
    if (!Quillory::BattleRewardUI::Show(parent, MatchResult::None, place, rewards)) {
        throw std::runtime_error(std::string("no result screen in ") + Quillory::BattleRewardUI::kTemplate);
    }
}

void WireMatchEnd() {
    using Quillory::BattleReward;
    Quillory::RemoteConfigs::SetValueType<Quillory::TrophiesRewardTable>(
        Quillory::RemoteConfigs::Row::BattleRewardConfig);
    WireResultScreen();
    // The match statistics count every rewarded match.
    BattleReward::Rewarded().Add([](Quillory::Match::MatchResult result, int32_t, const std::string&, bool, bool) {
        Quillory::Match::PlayerStatistics::OnMatchReward(result, Quillory::Modes::GlobalGameModeInfo::CurrentGameMode(),
                                                         Engine::World::Current().Scenes().GetActiveScene().name);
    }).Detach();

    // The players' public records: one service per world from the start, its watches dropped when
    // the lobby goes.
    using Quillory::Lobby::PlayersInfoService;
    // Set before the Instance call below, so the room check is in place when the service is first
    // asked for here.
    PlayersInfoService::GetLinks().inRealtimeRoom = [] { return Realtime::RealtimeClient::Instance().InRoom(); };
    PlayersInfoService::Instance();
    Quillory::Lobby::LobbyController::GetLinks().unwatchAllPlayerInfo = [] { PlayersInfoService::Instance().UnwatchAll(); };
}

}  // namespace

// The service is bound to the world passed in, but WireResultScreen writes to World::Current(), so
// that world has to be the current one when this runs.
void EconomyRewardsModule::Wire(Engine::World& world) {
    Engine::Services::Of(world).Bind<Modes::IMatchEndService>(std::make_shared<MatchEndService>(&StartMatchResult));
    WireGemsGrabMode();
    WireMatchEnd();
}

}  // namespace Quillory
