#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Engine::AI {

// Registers the navigation components and their serialised fields for templates and scenes.
void RegisterNavigationComponents(ComponentRegistry& registry);

}  // namespace Engine::AI
