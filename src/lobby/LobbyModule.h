#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// The template classes of the lobby, registered by class name.
class LobbyModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Lobby
