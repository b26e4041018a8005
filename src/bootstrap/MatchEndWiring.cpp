/*
 * Fills the link tables through which the reward calculation, the result screen, the public player
 * records and the battle-royale mode reach the party, the realtime connection and the music.
 * WireMatchEnd sets this up ahead of any match and leaves the screen's own links to
 * WireResultScreen. When a match ends, StartMatchResult works out the local place and hands it to
 * ResultRoutine, which pauses and then calls OpenMatchResult for the reward and the screen. A
 * failure before or after the pause is logged and sends the player to the lobby.
 */
#include "bootstrap/MatchEndWiring.h"

#include <exception>
#include <stdexcept>
#include <string>

#include "core/scene/SceneLoader.h"
#include "core/settings/Defs.h"
#include "core/singletons/CoroutineRunner.h"
#include "core/sounds/GameInterfaceMusicController.h"
#include "economy/rewards/BattleReward.h"
#include "economy/rewards/BattleRewardUI.h"
#include "economy/rewards/TrophiesRewardTable.h"
#include "lobby/LobbyController.h"
#include "lobby/players/PlayersInfoService.h"
#include "match/stats/PlayerStatistics.h"
#include "match/room/PhotonConnectionManager.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "modes/GlobalGameModeInfo.h"
#include "platform/engine/Debug.h"
#include "progress/slots/base/MyPlayerInfo.h"
#include "net/config/RemoteConfigs.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/World.h"
#include "platform/realtime/RealtimeClient.h"
#include "social/party/SquadController.h"

namespace Bootstrap {

namespace {

using Quillory::Match::MatchResult;

// After the match-end banner's pause: the reward of the match, then its result screen. An error
// is logged and the lobby loaded.
Engine::Routine ResultRoutine(MatchResult result, int32_t winningTeam, int32_t teamSize, int32_t place) {
    // Only a winning team above 0 brings the pause; with 0 or a negative number the result opens
    // without it.
    if (winningTeam > 0) co_await Engine::WaitForSeconds(3.0f);
    // The try in StartMatchResult covers only the place lookup, so whatever OpenMatchResult throws
    // has to be caught here, inside the coroutine.
    try {
        OpenMatchResult(nullptr, result, place, teamSize);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("Error on getting battle rewards!:") + e.what());
        if (auto* loader = Core::SceneLoader::Instance()) loader->ForceLoadLobby();
    }
}

// The place is the amount stored as CommonScore in the local player's row: an amount of 4 means
// place 4. A row without that score gives 0, while a missing row throws and StartMatchResult turns
// that into a return to the lobby.
int32_t LocalPlace(const Quillory::Modes::BaseGameModeController::ScoreTable& scores) {
    using Quillory::Match::GameMode;
    // Demo training answers before the table is searched, so a missing row does not throw there.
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
    ui.isInSquad = [] { return Quillory::SquadController::IsInSquad(); };
    ui.isSquadMaster = [] { return Quillory::SquadController::IsSquadMaster(); };
    ui.squadId = [] { return Quillory::SquadController::S().lobbyId.value_or(std::string()); };
    ui.addSquadUpdated = [](std::function<void()> handler) {
        return Quillory::SquadController::OnLobbyUpdated().Add(std::move(handler));
    };
    ui.removeSquadUpdated = [](uint64_t token) { Quillory::SquadController::OnLobbyUpdated().Remove(token); };
    // The local party state is emptied before the event is raised, so handlers that read the squad
    // already find it without an id or members.
    ui.leaveSquad = [] {
        auto& squad = Quillory::SquadController::S();
        squad.lobbyId.reset();
        squad.memberIds.clear();
        squad.OnLobbyUpdated.Raise();
    };
    ui.sendNoModeParams = [] { Quillory::SquadController::SendSquadParams(-1, std::nullopt, std::string(), std::string(), true); };
    // The status crosses by its number: the values of the two enums have to stay in step, because
    // the cast would hide a reordering of either one.
    ui.setMyStatus = [](Quillory::BattleRewardUI::MemberStatus status) {
        Quillory::SquadController::SetMyStatus(static_cast<Quillory::SquadMemberStatus>(status));
    };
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
    // The battle-royale match end starts the result routine, unless the match interface has its own.
    auto& br = Quillory::Modes::BattleRoyaleGameModeController::BrS().defaults;
    // Assigned only while the link is empty, so a routine installed earlier is kept.
    if (!br.endOfMatch) br.endOfMatch = &StartMatchResult;
}

}  // namespace

// The score table is read before this returns and the coroutine gets plain numbers, so the
// caller's reference need not outlive the call, even though the screen opens later.
void StartMatchResult(MatchResult result, int32_t winningTeam, int32_t teamSize,
                      const Quillory::Modes::BaseGameModeController::ScoreTable& scores) {
    int32_t place = 0;
    try {
        place = LocalPlace(scores);
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("Error on getting battle rewards!:") + e.what());
        if (auto* loader = Core::SceneLoader::Instance()) loader->ForceLoadLobby();
        return;
    }
    Core::CoroutineRunner::Start(ResultRoutine(result, winningTeam, teamSize, place));
}

// Calculate takes the team size before the place, the reverse of this function's order; both are
// int32_t, so a swap would still compile. The reward is calculated first, so a failure to show the
// screen throws after that has been done.
void OpenMatchResult(Engine::Transform* parent, MatchResult result, int32_t place, int32_t playersPerTeam) {
    const auto rewards = Quillory::BattleReward::Calculate(result, playersPerTeam, place);
    if (!Quillory::BattleRewardUI::Show(parent, MatchResult::None, place, rewards)) {
        throw std::runtime_error(std::string("no result screen in ") + Quillory::BattleRewardUI::kTemplate);
    }
}

// The Rewarded handler is added, not assigned, so a second call in the same world would not simply
// replace it as it does the plain links.
void WireMatchEnd() {
    using Quillory::BattleReward;
    Quillory::RemoteConfigs::SetValueType<Quillory::TrophiesRewardTable>(
        Quillory::RemoteConfigs::Row::BattleRewardConfig);
    auto& links = BattleReward::GetLinks();
    links.isInSquad = [] { return Quillory::SquadController::IsInSquad(); };
    WireResultScreen();
    // The match statistics count every rewarded match.
    BattleReward::Rewarded().Add([](Quillory::Match::MatchResult result, int32_t, const std::string&, bool, bool) {
        // Mode and scene are looked up when the reward arrives, not when this is wired, so the
        // match is counted under those current at that moment.
        Quillory::Match::PlayerStatistics::OnMatchReward(result, Quillory::Modes::GlobalGameModeInfo::CurrentGameMode(),
                                                         Engine::World::Current().Scenes().GetActiveScene().name);
    });

    // The players' public records: one service per world from the start, its watches dropped when
    // the lobby goes.
    using Quillory::Lobby::PlayersInfoService;
    // Set before the first Instance() call below, so the service has its room check from its
    // creation on.
    PlayersInfoService::GetLinks().inRealtimeRoom = [] { return Realtime::RealtimeClient::Instance().InRoom(); };
    PlayersInfoService::Instance();
    auto& br = Quillory::Modes::BattleRoyaleGameModeController::BrS().defaults;
    if (!br.dropPublicInfo) br.dropPublicInfo = [](const std::string& id) { PlayersInfoService::Instance().Remove(id); };
    Quillory::Lobby::LobbyController::GetLinks().unwatchAllPlayerInfo = [] { PlayersInfoService::Instance().UnwatchAll(); };
}

}  // namespace Bootstrap
