#pragma once

namespace Bootstrap {

// The profiles, leaderboards and review prompt: the lobby's links to them and theirs to the rest.
void WireProfiles();

}  // namespace Bootstrap
