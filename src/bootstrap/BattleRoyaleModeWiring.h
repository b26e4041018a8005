#pragma once

namespace Bootstrap {

// The battle-royale mode's neighbours: the selection, the demo setting, the zone, the pools and
// the pickables' gem throw.
void WireBattleRoyaleMode();

}  // namespace Bootstrap
