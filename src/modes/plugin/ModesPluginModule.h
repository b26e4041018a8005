#pragma once

namespace Engine {
class ComponentRegistry;
class World;
}

namespace PluginGameMode {

// The offline counterpart of the room plugin: added to offline battle-royale matches on the match
// controller's object, and handed the calls for the plugin.
class ModesPluginModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
    static void Wire(Engine::World& world);
};

}  // namespace PluginGameMode
