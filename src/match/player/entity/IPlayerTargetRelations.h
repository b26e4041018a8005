#pragma once
#include <string>

#include "platform/engine/Service.h"

namespace Quillory::Match {

class PlayerBaseEntity;

// The local target finder's relation flags and delay.
class IPlayerTargetRelations : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Match::MatchModule";

    // The local player's entity took (on) or dropped a player as its target.
    virtual void SetInMyTarget(PlayerBaseEntity& /*local*/, const std::string& /*playerId*/, bool /*on*/) {}
    virtual void SetTargettingAtMe(const std::string& /*playerId*/, bool /*on*/) {}
    virtual float TargetingAtMeDelay() { return 4.0f; }
};

}  // namespace Quillory::Match
