#pragma once
#include "match/scene/IGemsGrabMode.h"
#include "match/scene/IMatchModeState.h"

namespace Quillory::Modes {

// The match's mode as the bots read it: whether the match scene's controller exists and the mode's
// match runs, the
// battle-royale mode's teams, and the gem-grab mode's respawns, ability points and sides.
class MatchModeState : public Match::IMatchModeState, public Match::IGemsGrabMode {
  public:
    bool MatchControllerExists() override;
    bool MatchRunning() override;
    bool IsTeamMatch() override;
    std::map<int32_t, std::vector<std::string>> PlayersByTeam() override;
    void RequestRespawn(Match::PlayerBaseEntity& player) override;
    int32_t AbilityPoints(Match::PlayerBaseEntity& player) override;
    bool EnemyTeam(Match::PlayerBaseEntity& player) override;
};

}  // namespace Quillory::Modes
