#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Bootstrap {

// The match controller spawns the map's mobs; their deaths and hits reach the mode, the bots and
// the ability receivers.
void WireMobs();

}  // namespace Bootstrap
