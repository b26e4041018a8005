#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace PluginGameMode {

// The offline counterpart of the room plugin (added by code in offline battle-royale matches).
class ModesPluginModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace PluginGameMode
