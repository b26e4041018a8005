#pragma once

namespace Bootstrap {

// Links the lobby scene to the local player, the windows, the match networking's failure notice,
// the earnable tokens and the server's social topics, in the current world.
void WireLobby();

}  // namespace Bootstrap
