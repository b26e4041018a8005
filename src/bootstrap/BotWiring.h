#pragma once

namespace Bootstrap {

// The player configurator's bot links, the match controller's bot spawning and the bots' neighbours.
void WireBots();

}  // namespace Bootstrap
