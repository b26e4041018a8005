#pragma once

namespace Bootstrap {

// The tap-rewards providers in the rewards manager and the header's division tokens still to win.
void WireRewards();

}  // namespace Bootstrap
