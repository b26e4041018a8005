#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Bootstrap {

// The counterpart added to offline battle-royale matches and handed the calls for the plugin; the
// pickables' neighbours (the local player, the entity's gem throws).
void WirePickables();

}  // namespace Bootstrap
