#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// The template classes of the lobby, registered by class name.
class LobbyComponents {
public:
    static void Register(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Lobby
