#pragma once
#include "match/scene/IOfflinePluginHost.h"

namespace PluginGameMode {

// The room plugin's offline counterpart: the battle-royale mode's lives on the match controller's
// object and answers the calls addressed to the plugin.
class OfflinePluginHost : public Quillory::Match::IOfflinePluginHost {
  public:
    void AddBattleRoyalePluginMode(Quillory::Match::OfflineServerRelay& relay) override;
    void HandleCallToPlugin(uint8_t code, const Realtime::RealtimeArgs& args) override;
};

}  // namespace PluginGameMode
