#pragma once

namespace Engine {

class ComponentRegistry;

// Registers the collider components and their serialised fields for templates and scenes.
void RegisterPhysicsComponents(ComponentRegistry& registry);

}  // namespace Engine
