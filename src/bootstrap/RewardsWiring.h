#pragma once

namespace Bootstrap {

// The tap-rewards providers in the rewards manager, and the big lobby chest's availability and
// changes as the lobby and the providers read them.
void WireRewards();

}  // namespace Bootstrap
