#pragma once

namespace Bootstrap {

// The in-match interface pieces that read the players: the battle-royale ability buttons, the kill
// feed and banner, the round-start map, the teammate pointers, the shield bar and the bonus timers.
void WireMatchInterface();

}  // namespace Bootstrap
