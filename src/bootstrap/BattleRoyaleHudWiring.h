#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Bootstrap {

// The mode's display links, the zone's edge warnings and the reward window of the match's end.
void WireBattleRoyaleHud();

}  // namespace Bootstrap
