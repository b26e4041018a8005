#pragma once
#include <cstdint>

#include "platform/engine/Service.h"

namespace Quillory::Match {

class PlayerBaseEntity;

// The gem-grab mode as its bots read it; without a mode no respawn is asked, no point is scored
// and no player is on the other side.
class IGemsGrabMode : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Modes::ModesModule";

    // The mode's respawn request for a dead player.
    virtual void RequestRespawn(PlayerBaseEntity& /*player*/) {}
    // The player's ability points score.
    virtual int32_t AbilityPoints(PlayerBaseEntity& /*player*/) { return 0; }
    // The player is on the other side from the local player's.
    virtual bool EnemyTeam(PlayerBaseEntity& /*player*/) { return false; }
};

}  // namespace Quillory::Match
