#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace PluginGameMode {

// The offline counterpart of the room plugin (added by code in offline battle-royale matches).
class ModesPluginComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace PluginGameMode
