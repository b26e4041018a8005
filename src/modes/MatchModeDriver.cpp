/*
 * Forwards the match controller's requests to whichever game mode or spawn system is live at that
 * moment. It keeps no state and looks the instance up on each call, so a request made while none
 * exists is dropped.
 */
#include "modes/MatchModeDriver.h"

#include "match/scene/GameController.h"
#include "match/world/SpawnSystemController.h"
#include "modes/BaseGameModeController.h"

namespace Quillory::Modes {

void MatchModeDriver::RequestSpawn(bool reconnect) {
    if (auto* m = BaseGameModeController::Instance()) m->Initialize(reconnect);
}

bool MatchModeDriver::SpawnPointsReceived() {
    const auto* m = BaseGameModeController::Instance();
    // Without a mode the answer is false, so a caller waiting on it goes on waiting.
    return m && m->IsReady();
}

void MatchModeDriver::LocalPlayerSpawned() {
    auto* m = BaseGameModeController::Instance();
    auto* c = Match::GameController::Instance();
    // Both are needed: the mode handles the event and the match controller supplies the player.
    if (m && c) m->HandlePlayerEvent(c->LocalPlayer());
}

void MatchModeDriver::PlayerReconnected(const std::string& playerId) {
    if (auto* m = BaseGameModeController::Instance()) m->OnPlayerReconnected(playerId);
}

void MatchModeDriver::RestoreScores(const Realtime::RealtimeArgs& args) {
    if (auto* m = BaseGameModeController::Instance()) m->ApplyReconnectInfo(args);
}

void MatchModeDriver::SpawnReconnected(const std::string& playerId, int32_t team) {
    if (auto* s = Match::SpawnSystemController::Instance()) s->BuildSpawnList(playerId, team);
}

}  // namespace Quillory::Modes
