/*
 * Routes the end of a match either to the battle-royale display or to the start function given at
 * construction, and removes leaving players from the public records.
 */
#include "economy/rewards/MatchEndService.h"

#include "lobby/players/PlayersInfoService.h"
#include "modes/BattleRoyaleGameModeController.h"
#include "modes/hud/BattleRoyaleUI.h"
#include "platform/engine/GameObject.h"

namespace Quillory {

void MatchEndService::EndOfMatch(Match::MatchResult result, int32_t winningTeam, int32_t smallestTeamSize,
                                 const Modes::BaseGameModeController::ScoreTable& scores) {
    auto* mode = Modes::BattleRoyaleGameModeController::BrInstance();
    auto* ui = mode ? mode->Ui() : nullptr;
    if (auto* hud = ui ? ui->GetComponent<Hud::BattleRoyaleUI>() : nullptr) {
        hud->StartEndOfMatch(result, winningTeam, smallestTeamSize, scores);
    } else if (startResult_) {
        startResult_(result, winningTeam, smallestTeamSize, scores);
    }
}

void MatchEndService::DropPublicInfo(const std::string& playerId) {
    Lobby::PlayersInfoService::Instance().Remove(playerId);
}

}  // namespace Quillory
