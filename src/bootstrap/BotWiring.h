#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Bootstrap {

// The bot AI's scene components, by class name.
void RegisterBotComponents(Engine::ComponentRegistry& registry);
// The player configurator's bot links, the match controller's bot spawning and the bots' neighbours.
void WireBots();

}  // namespace Bootstrap
