#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Bootstrap {

// The template names and fields of the player actor's components.
void RegisterPlayerActorComponents(Engine::ComponentRegistry& registry);

}  // namespace Bootstrap
