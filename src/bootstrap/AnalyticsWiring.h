#pragma once
#include <string>

namespace Engine {
class World;
}

namespace Bootstrap {

// The in-house analytics in the running program: its screen objects registered, the controller
// started with the managers, the window-time report, the shop-visit timing on the lobby and the
// catalogue's neighbours.
void WireAnalytics(Engine::World& world);
// Points the statistics endpoint used while nothing is stored at the game server's HTTP side.
void UseAnalyticsServer(const std::string& httpBase);

}  // namespace Bootstrap
