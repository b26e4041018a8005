#pragma once
#include <cstdint>

#include "platform/engine/Service.h"

namespace Realtime {
class RealtimeArgs;
}

namespace Quillory::Match {

class OfflineServerRelay;

// The room plugin's offline counterpart, which lives above the match controller.
class IOfflinePluginHost : public Engine::Service {
  public:
    static constexpr const char* kProvider = "PluginGameMode::ModesPluginModule";

    // Adds the battle-royale counterpart for an offline battle-royale match.
    virtual void AddBattleRoyalePluginMode(OfflineServerRelay& /*relay*/) {}
    virtual void HandleCallToPlugin(uint8_t /*code*/, const Realtime::RealtimeArgs& /*args*/) {}
};

}  // namespace Quillory::Match
