#pragma once
#include <string>

namespace Engine {
class ComponentRegistry;
class World;
}  // namespace Engine

// Registers every scene component type of every subsystem, so scenes and templates can name them.
void RegisterAllComponents(Engine::ComponentRegistry& registry);
// The first entry of "scenes/index" ({"scenes": [...]}), as the build's scene list.
std::string FirstSceneName(Engine::World& world);
