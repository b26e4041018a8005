#pragma once
#include "match/scene/IMatchModeState.h"

namespace Quillory::Modes {

// The match's mode as the bots read it: whether the match scene's controller exists.
class MatchModeState : public Match::IMatchModeState {
  public:
    bool MatchControllerExists() override;
};

}  // namespace Quillory::Modes
