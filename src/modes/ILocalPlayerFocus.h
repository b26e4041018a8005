#pragma once
#include "platform/engine/Service.h"

namespace Quillory::Match {
class PlayerBaseEntity;
}

namespace Quillory::Modes {

// The match camera's hold on the local player.
class ILocalPlayerFocus : public Engine::Service {
  public:
    static constexpr const char* kProvider = "Quillory::Modes::ModesModule";

    // Follows the player with the camera again and gives a heavy haptic impulse.
    virtual void RefocusLocalPlayer(Match::PlayerBaseEntity& /*player*/) {}
};

}  // namespace Quillory::Modes
