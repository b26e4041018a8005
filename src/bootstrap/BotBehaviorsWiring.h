#pragma once

namespace Bootstrap {

// The battle-royale bots' sub-behaviours per brain state, their ability behaviours from the
// dependencies asset, the game mode's test-map respawn, and the bots' reading of the pickables.
void WireBotBehaviors();

}  // namespace Bootstrap
