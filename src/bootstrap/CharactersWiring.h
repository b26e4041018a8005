#pragma once

namespace Bootstrap {

// Links the characters slide to the rewards, the flying indications, the squad, the new-character
// markers, the lobby sounds and the main slide's rotator pause, in the current world.
void WireCharacters();

}  // namespace Bootstrap
