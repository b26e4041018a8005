/*
 * Answers the bots' questions about the match by reading the live controllers on each call, with
 * nothing cached. General questions go to the base mode instance, team questions to the
 * battle-royale one. When the instance is absent, queries fall back to false, zero or an empty
 * table, and a respawn request is dropped.
 */
#include "modes/MatchModeState.h"

#include "match/player/entity/PlayerBaseEntity.h"
#include "match/scene/GameController.h"
#include "modes/BaseGameModeController.h"
#include "modes/BattleRoyaleGameModeController.h"

namespace Quillory::Modes {

bool MatchModeState::MatchControllerExists() { return Match::GameController::Instance() != nullptr; }

// The tutorial and gem-grab loops wait for the mode's match; without a mode controller nothing
// runs it.
bool MatchModeState::MatchRunning() {
    const auto* mode = BaseGameModeController::Instance();
    return mode && mode->IsMatchRunning();
}

bool MatchModeState::IsTeamMatch() {
    const auto* mode = BattleRoyaleGameModeController::BrInstance();
    return mode && mode->IsTeamMatch();
}

// Every id ever seen in each team, in the mode's set order.
std::map<int32_t, std::vector<std::string>> MatchModeState::PlayersByTeam() {
    std::map<int32_t, std::vector<std::string>> table;
    if (const auto* mode = BattleRoyaleGameModeController::BrInstance())
        for (const auto& [team, ids] : mode->TeamPlayers()) table[team].assign(ids.begin(), ids.end());
    // The table is a copy, so later changes to the mode's sets don't reach it. A team whose set is
    // empty still has an entry, with an empty list.
    return table;
}

void MatchModeState::RequestRespawn(Match::PlayerBaseEntity& player) {
    if (auto* mode = BaseGameModeController::Instance()) mode->RequestRespawn(&player);
}

int32_t MatchModeState::AbilityPoints(Match::PlayerBaseEntity& player) {
    const auto* mode = BaseGameModeController::Instance();
    return mode ? mode->GetScore(player.PlayerId(), ScoreType::AbilitiesPoints) : 0;
}

bool MatchModeState::EnemyTeam(Match::PlayerBaseEntity& player) {
    const auto* gc = Match::GameController::Instance();
    const Match::PlayerBaseEntity* local = gc ? gc->LocalPlayer() : nullptr;
    // Sides are relative to the local player: if that player is on team 1, a player on team 2 is
    // an enemy. Without a local player nobody is.
    return local && local->CurrentTeam() != player.CurrentTeam();
}

}  // namespace Quillory::Modes
