#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Service.h"

namespace Quillory::Match {

// The match's mode as the bots read it; without a mode there is no match controller and no team.
class IMatchModeState : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Modes::ModesModule";

    // A match scene controller exists (the respawn's return to exploring).
    virtual bool MatchControllerExists() { return false; }
    // The mode's match is running; nothing holds the bots back where no mode answers.
    virtual bool MatchRunning() { return true; }
    // The battle-royale mode has a team of more than one member (duo bots then look for a teammate).
    virtual bool IsTeamMatch() { return false; }
    // The battle-royale mode's player ids by team.
    virtual std::map<int32_t, std::vector<std::string>> PlayersByTeam() { return {}; }
};

}  // namespace Quillory::Match
