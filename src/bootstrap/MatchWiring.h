#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Bootstrap {

// Links the match networking to the scene loader, the sign-in neighbours, the configuration, the
// analytics, the progress and the target registry of the current world.
void WireMatchNetworking();
// A headless run's local player is steered by the autopilot instead of the on-screen stick.
void UseAutopilot();

}  // namespace Bootstrap
