#pragma once

namespace Bootstrap {

// The chests manager's answers for the lobby's header and buttons.
void WireChests();

}  // namespace Bootstrap
