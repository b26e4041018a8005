#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Lobby {

// The template classes of the lobby, registered by class name.
class LobbyComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Lobby
