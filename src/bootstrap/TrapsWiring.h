#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Bootstrap {

// The traps started with the match, their bot obstacles and the zone test of the doors; the bots'
// links to the trap buttons and the traps as dealers.
void WireTraps();

}  // namespace Bootstrap
