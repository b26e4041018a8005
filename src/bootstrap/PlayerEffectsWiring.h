#pragma once

namespace Bootstrap {

// The players' looks around the character: the floor marker, target mark and dust, the floor
// cursor, the pooled player effects (local and from remote call 24), the hit effect and shake of
// the models (players and mobs), and the skins the bots may wear.
void WirePlayerEffects();

}  // namespace Bootstrap
