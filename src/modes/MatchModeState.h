#pragma once
#include "match/scene/IGemsGrabMode.h"
#include "match/scene/IMatchModeState.h"

namespace Quillory::Modes {

// The match's mode as the bots read it: whether the match scene's controller exists, and the
// gem-grab mode's respawns, ability points and sides. The players by team keep the neutral
// answer, so the mode gives no duo bot a teammate.
class MatchModeState : public Match::IMatchModeState, public Match::IGemsGrabMode {
  public:
    bool MatchControllerExists() override;
    void RequestRespawn(Match::PlayerBaseEntity& player) override;
    int32_t AbilityPoints(Match::PlayerBaseEntity& player) override;
    bool EnemyTeam(Match::PlayerBaseEntity& player) override;
};

}  // namespace Quillory::Modes
