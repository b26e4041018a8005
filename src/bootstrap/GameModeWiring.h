#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Bootstrap {

// The current mode selection as the scene loader's selections, the mode controller and the spawn
// system behind the match controller's links, and the mode controller's neighbours.
void WireGameModes();

}  // namespace Bootstrap
