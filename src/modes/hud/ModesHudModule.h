/*
 * Declares two entry points: component types go into a registry, services and hooks into a world.
 */
#pragma once

namespace Engine {
class ComponentRegistry;
class World;
}  // namespace Engine

namespace Quillory::Hud {

class ModesHudModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
    static void Wire(Engine::World& world);
};

}  // namespace Quillory::Hud
