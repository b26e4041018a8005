#pragma once

namespace Bootstrap {

// The match world's hazards and props: the battle-royale zone, the area strikes, the props and
// the bullets' effects, linked to the match controller, the game mode and the local player.
void WireMatchWorld();

}  // namespace Bootstrap
