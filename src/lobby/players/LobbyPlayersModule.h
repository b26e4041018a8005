#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Quillory::Lobby {

// The template classes of the profiles and leaderboards.
class LobbyPlayersModule {
public:
    static void RegisterTypes(Engine::ComponentRegistry& registry);
};

}  // namespace Quillory::Lobby
